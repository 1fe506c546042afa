/*
 * Sets one visit to a scene up from the level's flags, and then answers taps, drops and flag
 * changes until the scene goes. A dropped item travels as one shared attempt through the targets
 * that `acceptDrop` has connected; it ends up taken, or a thing that can't use it yet rattles and
 * shakes. Puzzles move things through `animate` and `sendInto`, which can hold input meanwhile and
 * run the caller's action at the end. That action is how one step of a puzzle leads to the next.
 */
#include "levels/framework/play/scene.h"

#include "levels/framework/puzzles/collections.h"
#include "levels/framework/puzzles/covers.h"
#include "levels/framework/puzzles/machine.h"

namespace pellorin {
namespace {

enum HintFrame { Closed = 1, Open };

} // namespace

Clip& partOf(Clip& clip, std::string_view path) {
    return path.empty() ? clip : clip.child(path);
}

Scene::Scene(Stage& stage, const SceneDesign& design, const LevelContext& level,
             Inventory& inventory, Play& play)
    : Clip(stage, level.design.art[design.label]),
      design_(design),
      level_(level),
      inventory_(inventory),
      play_(play) {}

Scene::~Scene() = default;

void Scene::enter() {
    // Set before the scene listens for changes and before anything is built, so that all the setup
    // below already sees the flag.
    if (!design_.sets.empty())
        state().set(design_.sets);
    setFacts([this](Flag flag) { return state().isSet(flag); });
    keep(state().flagChanged.connect([this] { factsChanged(); }));

    for (const Offer& pickUp : design_.pickUps)
        offer(*this, pickUp);
    // Asked again before each machine, since entering one may have removed the scene.
    for (const Puzzle& puzzle : design_.puzzles)
        if (!isRemoved())
            machines_.emplace_back(std::make_unique<Machine>(*this, puzzle))->enter();
    if (!isRemoved()) {
        for (const Cover& cover : design_.covers)
            setUpCover(*this, cover);
        setUpCollections(*this);
    }
    if (design_.script != nullptr && !isRemoved())
        design_.script(*this);
    for (const Hint& hint : design_.hints)
        setUpHint(hint);
    answerShutters(*this);
}

namespace {

/// Shakes a thing from side to side, and back to where it was.
void shake(Clip& clip) {
    // A second shake would take the shifted position for the resting place and leave the thing
    // there.
    if (clip.isTweening())
        return;
    Action swing;
    const Point rest = clip.position();
    // The chain is built from its end, each swing holding the one made before it. So -6 runs
    // first, then 5, -3, 2 and at last 0, which is the resting place; at 40 ms each that takes 200
    // ms.
    for (const float by : {0.0F, 2.0F, -3.0F, 5.0F, -6.0F})
        swing = [&clip, to = Point{rest.x + by, rest.y}, then = swing] {
            clip.tween({.position = to, .duration = 40ms, .ease = Ease::Linear, .done = then});
        };
    swing();
}

} // namespace

/// A lock that waits for its clue is shuttered. A tap on the shutter rattles it and says why, so
/// that the lock is seen to wait, not taken for broken.
void Scene::answerShutters(Clip& clip) {
    // Shutters may lie at any depth, so the search goes down into each child that isn't one
    // itself.
    for (const std::unique_ptr<Clip>& child : clip.children()) {
        if (child->name() != "shutter") {
            answerShutters(*child);
            continue;
        }
        Clip& shutter = *child;
        shutter.onClick([this, &shutter] { refuseUntilClue(shutter); });
    }
}

void Scene::refuse(Clip& thing) {
    if (thing.isTweening())
        return;
    level_.sounds.playRattle();
    shake(thing);
}

void Scene::refuseUntilClue(Clip& lock) {
    refuse(lock);
    play_.sayItWaits(lock);
}

Handle Scene::rattleAtTaps(Clip& thing) {
    constexpr float mostOfTheView = 0.5F;
    const Rect area = thing.bounds();
    if (thing.touch() != Touch::Through ||
        area.width * area.height > mostOfTheView * stageBounds.width * stageBounds.height)
        return {};
    thing.setTouch(Touch::Spot);
    // Only a tap on the thing itself: what lies on it may answer taps of its own.
    auto listening =
        std::make_shared<Handle>(thing.listen(Pointer::Click, [this, &thing](const auto& tap) {
            if (&tap.target == &thing)
                refuse(thing);
        }));
    // The thing may be gone before the handle is, hence the `ClipRef`. Touch goes back to
    // `Through`, the only setting that gets past the check above.
    return Handle([listening, waiting = ClipRef(thing)] {
        listening->reset();
        if (waiting)
            waiting->setTouch(Touch::Through);
    });
}

void Scene::setUpHint(const Hint& hint) {
    Clip& clip = child(hint.clipName());
    clip.onClick([&clip] { clip.gotoAndStop(clip.currentFrame() == Closed ? Open : Closed); });
    refreshHint(hint);
    // A hint that refreshes `OnlyToHide` vanishes as soon as its condition fails, but if the
    // condition comes true during a visit, the hint shows only from the next one. Those with
    // `AtRest` wait for the end of an animation.
    keep(state().flagChanged.connect([this, &hint] {
        if (hint.refresh == Hint::Refresh::AtOnce ||
            (hint.refresh == Hint::Refresh::OnlyToHide && !state().holds(hint.shownWhile)))
            refreshHint(hint);
    }));
}

void Scene::refreshHint(const Hint& hint) {
    if (Clip* clip = find(hint.clipName()))
        clip->setVisible(state().holds(hint.shownWhile));
}

void Scene::offer(Clip& clip, const Offer& offer) {
    Clip& thing = clip.child(offer.clip.empty() ? settings().offerClip : offer.clip);
    const auto hideIfTaken = [this, &thing, taken = level_.design.item(offer.item)->taken] {
        if (state().isSet(taken))
            thing.hide();
    };
    hideIfTaken();
    // The item may still be in the air from an earlier visit.
    thing.keep(state().flagChanged.connect(hideIfTaken));
    // With a full inventory `pickUp` returns false, and the thing stays where it is to be tapped
    // again.
    thing.onClick([this, &thing, item = offer.item] {
        if (play_.pickUp(item))
            thing.hide();
    });
}

Handle Scene::acceptDrop(Clip& target, const Drop& drop, Action taken) {
    // Each connected target sees the same attempt. Once one has taken the item the rest pass, so a
    // single drop can't be used twice.
    return dropped_.connect([this, clip = ClipRef(partOf(target, drop.on)), drop,
                             taken = std::move(taken)](DropAttempt& attempt) {
        if (attempt.taken || !clip || !clip->bounds().overlaps(attempt.bounds))
            return;
        // Refusing doesn't end the search, as a later target may still take the item. Only the
        // first shown refuser is remembered, and it shakes only if nobody takes the item.
        if (std::ranges::count(drop.items, attempt.item) == 0 || !state().holds(drop.needs)) {
            if (attempt.refusedBy == nullptr && clip->isShown())
                attempt.refusedBy = clip.get();
            return;
        }
        // The item leaves the inventory before `taken` runs. A lent one is put back when the next
        // animation in the scene comes to rest.
        attempt.taken = true;
        if (drop.lent)
            inventory_.takeOut(attempt.item, Inventory::Whereabouts::Lent);
        else
            inventory_.remove(attempt.item);
        taken();
    });
}

bool Scene::drop(Item item, Rect bounds) {
    DropAttempt attempt{item, bounds};
    dropped_.emit(attempt);
    if (attempt.taken)
        return true;
    // The right item, but too soon: what will take it says that it is not ready yet.
    for (const auto& machine : machines_)
        if (Clip* later = machine->wantsLater(item);
            later != nullptr && later->bounds().overlaps(bounds)) {
            refuse(*later);
            return false;
        }
    // A thing that takes items, but not this one, or not yet, says no as well.
    if (attempt.refusedBy != nullptr)
        refuse(*attempt.refusedBy);
    return false;
}

void Scene::animate(Clip& clip, const Animation& animation) {
    // `Step::lastFrame` stands for the clip's own last frame, whatever its number: 12 in a clip of
    // 12 frames.
    const int rest = animation.rest == Step::lastFrame ? clip.frameCount() : animation.rest;
    const Action unlock = animation.locksInput ? level_.inputLock.holdFor(clip) : [] {};
    const auto comeToRest = [this, &clip, rest, unlock, done = animation.done] {
        // Cleared first, so that a later run through the same frame doesn't end this animation a
        // second time.
        clip.onFrame(rest, nullptr);
        clip.gotoAndStop(rest);
        // Input is free and lent items are back before `done` runs, so `done` may start another
        // animation that takes its own lock.
        unlock();
        inventory_.putBack(Inventory::Whereabouts::Lent);
        for (const Hint& hint : design_.hints)
            if (hint.refresh == Hint::Refresh::AtRest)
                refreshHint(hint);
        if (done)
            done();
    };

    // Playing forward from here would not arrive at `rest`, and the lock would stay held. A clip
    // with a single frame, started from the default 2, has its rest at 1 and so finishes at once.
    if (animation.from >= rest) {
        comeToRest();
        return;
    }
    clip.onFrame(rest, comeToRest);
    clip.gotoAndPlay(animation.from);
}

void Scene::sendInto(Clip& thing, const Clip& goal, Action landed) {
    constexpr Duration flightTime = 450ms;
    constexpr float landingScale = 0.4F;
    const Clip& parent = *thing.parent();
    // The thing's own point need not be its centre: keep the centre on the line to the goal.
    const Point centreOffset = thing.position() - parent.stageToLocal(thing.bounds().centre());
    // Held until the landing, when it is released before `landed` runs.
    const Action unlock = level_.inputLock.holdFor(thing);
    // The offset shrinks with the thing. If its own point lies 10 to the right of its centre, it
    // must end 4 to the right of the goal's centre for the two centres to meet.
    thing.tween(
        {.position = parent.stageToLocal(goal.bounds().centre()) + centreOffset * landingScale,
         .scale = thing.scale() * landingScale,
         .duration = flightTime,
         .done = [unlock, landed = std::move(landed)] {
             unlock();
             landed();
         }});
}

} // namespace pellorin
