#pragma once

#include "levels/framework/design/puzzle.h"

namespace pellorin {

/// What a scene may ask of the game around it: the things that outlast one visit.
class Play {
public:
    virtual void goTo(std::string_view label) = 0;
    /// Goes there after `delay`, wherever the player is by then.
    virtual void goToLater(Duration delay, std::string_view label) = 0;
    /// Flies the item from the pointer into the inventory, and marks it as taken on landing, when
    /// `landed` runs too. False if there is no room for it.
    virtual bool pickUp(Item item, Action landed) = 0;
    bool pickUp(Item item) { return pickUp(item, nullptr); }
    /// Stops the game now, and shows the end screen after `delay`.
    virtual void finish(Duration delay) = 0;
    /// Shows the skip button for as long as the handle lasts; a press on it hides it and runs
    /// `skipped`.
    virtual Handle offerSkip(Action skipped) = 0;
    /// Says for a moment, over `thing`, that it waits for its clue.
    virtual void sayItWaits(const Clip& thing) = 0;

protected:
    ~Play() = default;
};

} // namespace pellorin
