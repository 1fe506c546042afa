#pragma once

#include "contracts/level.h"
#include "platform/platform.h"
#include "shell/saves/group_stores.h"

namespace pellorin {

/// The level that has been entered, and its module once that has loaded. While there is no module,
/// whatever concerns it does nothing.
class RunningLevel {
public:
    RunningLevel(Clip& holder, const Platform& platform, GroupStores& stores)
        : holder_(holder), context_(platform.moduleContext()), stores_(stores) {}

    /// 0 outside any level.
    int number() const { return number_; }
    void enter(int number) { number_ = number; }
    /// Puts the module's root on the stage; false if it is not a level of the shape expected.
    bool adopt(std::unique_ptr<Module> module);
    /// Hands the level the shell, at first and after each change of language.
    void getAccess(LevelHost& host);
    /// Stores the level and unloads it.
    void leave();

    void store();
    void pause();
    void resume();
    void setVisible(bool visible) { holder_.setVisible(visible); }
    /// Off: the level takes no taps, and an item being dragged goes home.
    void setInputEnabled(bool enabled) { holder_.setInputEnabled(enabled); }

    /// The level's own clip, inside its container if it has one.
    Clip* gameMc() const;
    bool hasContainer() const;

private:
    Clip& holder_;
    ModuleContext context_;
    GroupStores& stores_;
    int number_ = 0;
    std::unique_ptr<Module> module_;
    LevelRootMc* root_ = nullptr;
    LevelClip* clip_ = nullptr;
    Record options_;
};

} // namespace pellorin
