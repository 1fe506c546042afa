#pragma once

#include "platform/display/stage.h"
#include "platform/services/outside_services.h"

namespace pellorin {

/// In place of a video: a card for one of the maker's games, with a countdown. Closed early, it
/// pays nothing.
class VideoCard final : public Advertising {
public:
    explicit VideoCard(Stage& stage) : stage_(stage) {}

    void start(std::string_view) override {}
    void loadVideo(std::string_view unit, bool showWhenLoaded) override;
    bool isVideoReady() const override { return ready_; }
    void showVideo() override;

private:
    void countDown(Clip& card, int secondsLeft);

    Stage& stage_;
    bool ready_ = false;
    int shown_ = 0;
    Handle loading_;
};

} // namespace pellorin
