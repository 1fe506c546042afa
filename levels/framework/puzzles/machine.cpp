/*
 * Takes one clip through a puzzle's ordered steps, with `ahead_` as a shrinking view of those
 * still to do. enter() passes the steps already done, then await() arms the next; its trigger goes
 * through solve() and play() to rest(), which drops the step so that the following one can be
 * armed. The callbacks refer to the puzzle's own steps, so the puzzle must outlive the machine.
 */
#include "levels/framework/puzzles/machine.h"

#include "levels/framework/puzzles/triggers.h"

namespace pellorin {

Machine::Machine(Scene& scene, const Puzzle& puzzle)
    : scene_(scene), clip_(scene.child(puzzle.clip)), ahead_(puzzle.steps) {}

void Machine::enter() {
    // Asks for isRemoved() at each turn, because rest() can lead to another scene.
    while (!ahead_.empty() && isDone(ahead_.front()) && !scene_.isRemoved()) {
        const Step& step = ahead_.front();
        clip_.gotoAndStop(step.rest == Step::lastFrame ? clip_.frameCount() : step.rest);
        rest(step);
    }
    if (ahead_.empty() || scene_.isRemoved())
        return;

    const Step& next = ahead_.front();
    if (const auto* arrival = std::get_if<Arrival>(&next.by);
        arrival != nullptr && scene_.state().holds(arrival->needs))
        solve(next, Duration::zero());
    else
        await(next);
}

Clip* Machine::wantsLater(Item item) const {
    const auto takes = [item](const Step& step) {
        if (const auto* drop = std::get_if<Drop>(&step.by))
            return std::ranges::count(drop->items, item) > 0;
        if (const auto* sockets = std::get_if<Sockets>(&step.by))
            return std::ranges::any_of(sockets->places, [item](const Sockets::Place& place) {
                return std::ranges::count(place.items, item) > 0;
            });
        return false;
    };
    if (ahead_.empty() || clip_.isRemoved())
        return nullptr;
    const auto* next = std::get_if<Drop>(&ahead_.front().by);
    // The step ahead counts only if it is a Drop whose condition fails. Sockets count only at
    // later steps.
    const bool waitsForMore =
        next != nullptr && takes(ahead_.front()) && !scene_.state().holds(next->needs);
    return waitsForMore || std::ranges::any_of(ahead_.subspan(1), takes) ? &clip_ : nullptr;
}

bool Machine::isDone(const Step& step) const {
    // `reveals` marks the step only if `sets` is empty. With neither of them and no `doneWhen`, a
    // step is never done and can play at each visit.
    const Flag mark = step.sets.empty() ? step.reveals : step.sets;
    return (!mark.empty() && scene_.state().isSet(mark)) ||
           (!step.doneWhen.empty() && scene_.state().holds(step.doneWhen));
}

void Machine::await(const Step& step) {
    Handle trigger =
        arm(step.by, scene_, clip_, [this, &step](Duration delay) { solve(step, delay); });
    if (!step.skip || !trigger) { // Nothing to skip until the player can work it.
        armed_ = std::move(trigger);
        return;
    }
    std::vector<Handle> both;
    both.push_back(std::move(trigger));
    both.push_back(scene_.play().offerSkip([this, &step] { solve(step, *step.skip); }));
    armed_ = together(std::move(both));
}

void Machine::solve(const Step& step, Duration delay) {
    // The trigger and the skip both end here, so only the first call for the step ahead may count.
    if (solving_ || ahead_.empty() || &step != &ahead_.front())
        return;
    solving_ = true;
    armed_.reset();
    // Set before the delay and the animation, so that leaving during either still finds the step
    // done. `reveals` waits for rest().
    if (!step.sets.empty())
        scene_.state().set(step.sets);
    if (delay == Duration::zero())
        play(step);
    else
        clip_.after(delay, [this, &step] { play(step); });
}

void Machine::play(const Step& step) {
    const auto done = [this, &step] {
        solving_ = false;
        rest(step);
        if (step.then != nullptr && !scene_.isRemoved())
            step.then(scene_);
        if (!ahead_.empty() && !scene_.isRemoved())
            await(ahead_.front());
    };
    // Without a `from`, a clip resting on frame 3 goes on from frame 4.
    scene_.animate(clip_, {.from = step.from != 0 ? step.from : clip_.currentFrame() + 1,
                           .rest = step.rest,
                           .locksInput = step.locksInput,
                           .done = done});
}

// Also called by enter(), so a done step makes its offers again and can lead on again at a later
// visit.
void Machine::rest(const Step& step) {
    ahead_ = ahead_.subspan(1);
    showSolved(step.by, scene_, clip_);
    if (!step.reveals.empty())
        scene_.state().set(step.reveals);
    for (const Offer& offer : step.offers)
        scene_.offer(clip_, offer);
    if (!step.leadsTo.to.empty() && scene_.state().holds(step.leadsTo.when))
        scene_.play().goTo(step.leadsTo.to);
}

} // namespace pellorin
