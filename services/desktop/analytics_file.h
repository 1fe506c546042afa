#pragma once

#include "platform/services/outside_services.h"
#include "platform/system/files.h"

namespace pellorin {

/// Keeps the latest events as lines of "analytics.log", in the application's storage.
class AnalyticsFile final : public Analytics {
public:
    static constexpr std::size_t sizeLimit = 32 << 10;

    explicit AnalyticsFile(Files& files) : files_(files) {}

    void start(std::string_view) override {}
    void viewScreen(std::string_view name) override;
    void send(const AnalyticsEvent& event) override;

private:
    void append(const std::string& line);

    Files& files_;
};

} // namespace pellorin
