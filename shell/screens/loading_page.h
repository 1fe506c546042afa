#pragma once

#include "platform/platform.h"

namespace pellorin {

/// Levels up to this one lie beside the application; the others are downloaded at every entry.
inline constexpr int lastShippedLevel = 10;

/// Fetches one level's module, and shows how that goes. Leaving the page abandons the load.
class LoadingPage final : public Clip {
public:
    /// Takes the module, and says whether it was a level.
    using Arrived = std::function<bool(std::unique_ptr<Module>)>;

    LoadingPage(const Platform& platform, std::string levelServer, int level, Arrived arrived,
                Action home);

private:
    void load();
    void download();
    void showProgress(std::size_t received, std::size_t total);
    void finish(std::unique_ptr<Module> module);
    void showError(bool failed);

    ModuleLoader& modules_;
    Network& network_;
    std::string server_;
    int level_;
    Arrived arrived_;
    Handle download_;
    Handle slowNotice_;
    Handle wayHome_;
};

} // namespace pellorin
