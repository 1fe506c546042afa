/*
 * Turns each kind of trigger into a handle that keeps it working. arm() picks the armKind overload
 * for the kind held by the variant, and that overload wires the clip to `solved`; an empty handle
 * tells the caller that there is nothing to work yet. whileTappable(), whileHeld() and together()
 * are the building blocks, and dropping their handle ends what they began. showSolved() is the
 * counterpart for a step that is over.
 */
#include "levels/framework/puzzles/triggers.h"

#include "levels/framework/puzzles/dials.h"
#include "levels/framework/puzzles/presses.h"
#include "levels/framework/puzzles/sockets.h"
#include "platform/display/stage.h"

namespace pellorin {
namespace {

// Input must be enabled on the clip and on each of its ancestors, but only the clip itself is
// asked whether it is shown.
bool takesInput(const Clip& clip) {
    for (const Clip* part = &clip; part != nullptr; part = part->parent())
        if (!part->isInputEnabled())
            return false;
    return clip.isShown();
}

Handle armKind(const Tap& tap, Scene& scene, Clip& clip, const Solved& solved) {
    // Looked at once, on arming, and not at each tap.
    if (!scene.state().holds(tap.needs))
        return {};
    return whileTappable(partOf(clip, tap.on), [solved] { solved(Duration::zero()); });
}

Handle armKind(const Drop& drop, Scene& scene, Clip& clip, const Solved& solved) {
    // The second handle makes a tap on the same part rattle while the drop is awaited.
    std::vector<Handle> both;
    both.push_back(scene.acceptDrop(clip, drop, [solved] { solved(Duration::zero()); }));
    both.push_back(scene.rattleAtTaps(partOf(clip, drop.on)));
    return together(std::move(both));
}

Handle armKind(const OneOff& oneOff, Scene& scene, Clip& clip, const Solved& solved) {
    return oneOff.arm(scene, clip, solved);
}

/// Only the next visit can set it off.
Handle armKind(const Arrival&, Scene&, Clip&, const Solved&) {
    return {};
}

} // namespace

Handle arm(const Trigger& trigger, Scene& scene, Clip& clip, const Solved& solved) {
    // A kind added to Trigger needs an armKind overload, or this does not compile.
    return std::visit([&](const auto& kind) { return armKind(kind, scene, clip, solved); },
                      trigger);
}

void showSolved(const Trigger& trigger, const Scene& scene, Clip& clip) {
    // Other kinds have no parts to set here, so they fall through.
    if (const auto* dials = std::get_if<Dials>(&trigger))
        showAnswer(*dials, scene, clip);
    else if (const auto* order = std::get_if<DialOrder>(&trigger))
        showAnswer(*order, clip);
    else if (const auto* sockets = std::get_if<Sockets>(&trigger))
        showFilled(*sockets, scene, clip);
}

Handle whileTappable(Clip& clip, Action tapped) {
    clip.onClick(std::move(tapped));
    // The clip can be gone before the handle is, so it is checked first.
    return Handle([tappable = ClipRef(clip)] {
        if (tappable)
            tappable->stopReacting();
    });
}

Handle whileHeld(Clip& button, const Action& held) {
    const auto holding = std::make_shared<Handle>();
    button.onPress([&button, holding, held] {
        std::vector<Handle> both;
        // Like a drag, a hold ends when its button stops taking input: behind a panel, or locked.
        both.push_back(button.everyFrame([&button, holding, held] {
            if (takesInput(button))
                held();
            else
                holding->reset();
        }));
        both.push_back(button.stage().pointerReleased.connect([holding] { holding->reset(); }));
        *holding = together(std::move(both));
    });
    return Handle([holding, pressable = ClipRef(button)] {
        // The button's callbacks hold copies of `holding`, so dropping this one would not end a
        // hold in progress.
        holding->reset();
        if (pressable)
            pressable->stopReacting();
    });
}

void answerWhileWaiting(Scene& scene, Clip& lock) {
    // A shutter over it answers already.
    if (lock.find("shutter") == nullptr)
        lock.onClick([&scene, &lock] { scene.refuseUntilClue(lock); });
}

Handle together(std::vector<Handle> handles) {
    // The callback does nothing: its capture keeps the handles alive, and they go when it is
    // destroyed.
    return Handle([kept = std::make_shared<std::vector<Handle>>(std::move(handles))] {});
}

} // namespace pellorin
