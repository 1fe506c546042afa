#pragma once

#include "platform/backends/idle_watch.h"
#include "platform/backends/posix/curl_network.h"
#include "platform/backends/posix/desktop.h"
#include "platform/backends/posix/disk_files.h"
#include "platform/backends/posix/shared_object_loader.h"
#include "platform/platform.h"

namespace pellorin {

struct HeadlessOptions {
    std::filesystem::path home; ///< In place of `$XDG_DATA_HOME`.
    std::filesystem::path modules = programFolder();
    std::string verifyingKey;
    std::uint32_t seed = 1;
    double wallClock = 1'800'000'000'000; ///< At launch.
};

/// Notes what the game asks of the device.
class HeadlessApplication final : public Application {
public:
    HeadlessApplication(Scheduler& scheduler, double wallClock)
        : idleWatch(scheduler, idle), wallClockAtLaunch(wallClock), scheduler_(scheduler) {}

    void setIdleThreshold(Duration threshold) override { idleWatch.setThreshold(threshold); }
    void quit() override { hasQuit = true; }
    double wallClock() const override {
        return wallClockAtLaunch + static_cast<double>(scheduler_.now() / 1ms);
    }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void copyToClipboard(const std::string& text) override { clipboard = text; }

    IdleWatch idleWatch;
    double wallClockAtLaunch;
    bool hasQuit = false;
    std::vector<std::string> openedUrls;
    std::string clipboard;

private:
    const Scheduler& scheduler_;
};

class HeadlessAudio final : public Audio {
public:
    void play(std::string_view name, ByteView, float) override { played.emplace_back(name); }
    void stopAll() override { played.clear(); }

    std::vector<std::string> played; ///< Since everything was last stopped.
};

class HeadlessDevice final : public Device {
public:
    DeviceDetails details() const override { return {"Headless", "Kordel", "Driver"}; }
    bool isNetworkReachable() const override { return reachable_; }

    void setReachable(bool reachable) {
        reachable_ = reachable;
        reachabilityChanged.emit(reachable);
    }

private:
    bool reachable_ = true;
};

/// One run of a game on a virtual clock, with real files, modules and downloads, and no window.
/// Destroying it is like killing the process: the game is told nothing.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options);
    ~HeadlessPlatform() { stage.clear(); }

    Platform platform() {
        return {stage, application, audio, random, files, modules, network, device};
    }

    void wait(Duration time);
    /// Whether nothing moves, and nothing is about to.
    bool isSettled() const;

    Scheduler scheduler;
    Stage stage{scheduler};
    HeadlessApplication application;
    HeadlessAudio audio;
    Random random;
    DiskFiles files;
    SharedObjectLoader modules;
    CurlNetwork network{scheduler};
    HeadlessDevice device;
};

} // namespace pellorin
