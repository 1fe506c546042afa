#pragma once

#include "platform/core/scheduler.h"
#include "platform/system/files.h"

#include <filesystem>

namespace pellorin {

/// Files on a desktop: the application's in `pellorin/`, the device's fixed paths under
/// `pellorin-device/`. The files are small, so a copy simply runs whole in a later event.
class DiskFiles final : public Files {
public:
    DiskFiles(Scheduler& scheduler, const std::filesystem::path& dataHome);

    /// A desktop grants it; without it, shared storage cannot be reached.
    void setPermission(bool granted) { permitted_ = granted; }
    /// Where a path lies on the disk; empty if it may not be reached.
    std::filesystem::path locate(const std::string& path) const;

    bool exists(const std::string& path) const override;
    std::optional<Bytes> read(const std::string& path) const override;
    bool write(const std::string& path, ByteView contents) override;
    Handle copy(const std::string& from, const std::string& to, Done done) override;
    Handle move(const std::string& from, const std::string& to, Done done) override;
    Handle remove(const std::string& path, Done done) override;
    Handle requestPermission(Done answer) override;

private:
    Handle later(std::function<bool()> work, Done done);
    bool copyNow(const std::string& from, const std::string& to);
    bool moveNow(const std::string& from, const std::string& to);
    bool removeNow(const std::string& path) const;

    Scheduler& scheduler_;
    std::filesystem::path dataHome_;
    bool permitted_ = true;
    bool failureTold_ = false;
};

} // namespace pellorin
