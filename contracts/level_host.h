#pragma once

#include "platform/core/language.h"
#include "platform/data/record.h"

namespace pellorin {

/// All that a level may ask of the shell.
class LevelHost {
public:
    /// The record that the shell holds for a level; an empty one if it was never stored.
    virtual Record Game(int level) = 0;
    /// Makes `state` the current level's record, and writes it to its file.
    virtual void storeData1(const Record& state) = 0;

    virtual Language languge() const = 0;
    virtual int totalCoins() const = 0;
    /// True while sound effects are on.
    virtual bool effectsoundoff() const = 0;
    /// Flips the sound switch.
    virtual void mutefun() = 0;

    /// The level has been entered.
    virtual void responseFun() = 0;
    /// The level's end screen is about to report the completion.
    virtual void checkRFun() = 0;
    /// The level has been completed.
    virtual void shared_object(int level) = 0;
    /// Stores the level, removes it and returns to the grid.
    virtual void MainMenu() = 0;

    /// Open the language panel, the walkthrough page, the rating page, the share panel and the
    /// store's list of the maker's games.
    virtual void main_langfun() = 0;
    virtual void walkthroughFun(int level) = 0;
    virtual void rFun() = 0;
    virtual void sFun() = 0;
    virtual void openMoreGames() = 0;

protected:
    ~LevelHost() = default;
};

} // namespace pellorin
