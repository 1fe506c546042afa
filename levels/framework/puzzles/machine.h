#pragma once

#include "levels/framework/play/scene.h"

namespace pellorin {

/// Runs a puzzle for one visit of its scene. Its state is the flags of its steps and nothing else,
/// so a puzzle that was left in mid-animation is found at its next rest.
class Machine {
public:
    Machine(Scene& scene, const Puzzle& puzzle);

    /// Passes through the steps that are done, and waits for the next.
    void enter();
    /// The puzzle's clip, if it takes the item, but not yet: at a later step, or at this one once
    /// its condition holds.
    Clip* wantsLater(Item item) const;

private:
    bool isDone(const Step& step) const;
    void await(const Step& step);
    void solve(const Step& step, Duration delay);
    void play(const Step& step);
    void rest(const Step& step);

    Scene& scene_;
    Clip& clip_;
    std::span<const Step> ahead_;
    Handle armed_;
    bool solving_ = false; ///< The step ahead has fired, and is yet to come to rest.
};

} // namespace pellorin
