#pragma once

#include "platform/platform.h"

namespace pellorin {

/// The modules that hold the shell's panels, and the classes in them.
class PanelModules {
public:
    explicit PanelModules(const Platform& platform) : platform_(platform) {}

    /// Loads one module to a frame, so that the preloader moves. `done` runs once each has loaded
    /// or failed to.
    void load(Action done);

    /// A new instance; null if its module did not load.
    std::unique_ptr<Clip> getClass(std::string_view className) const;
    /// As `getClass`, added to `holder` under `name`.
    Clip* addTo(Clip& holder, std::string_view className, std::string name) const;

private:
    Platform platform_;
    std::vector<std::unique_ptr<Module>> modules_;
    Handle loading_;
};

} // namespace pellorin
