#include "levels/framework/play/scene.h"

#include "levels/framework/puzzles/machine.h"

#include <fmt/format.h>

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
    if (!design_.sets.empty())
        state().set(design_.sets);
    setFacts([this](Flag flag) { return state().isSet(flag); });
    keep(state().flagChanged.connect([this] { factsChanged(); }));

    for (const Offer& pickUp : design_.pickUps)
        offer(*this, pickUp);
    for (const Puzzle& puzzle : design_.puzzles)
        if (!isRemoved())
            machines_.emplace_back(std::make_unique<Machine>(*this, puzzle))->enter();
    if (design_.script != nullptr && !isRemoved())
        design_.script(*this);
    if (design_.hint.number != 0)
        setUpHint();
}

void Scene::setUpHint() {
    Clip& hint = child(fmt::format("hint{}", design_.hint.number));
    hint_ = hint;
    hint.onClick([&hint] { hint.gotoAndStop(hint.currentFrame() == Closed ? Open : Closed); });
    refreshHint();
    if (design_.hint.refresh == Hint::Refresh::AtOnce)
        keep(state().flagChanged.connect([this] { refreshHint(); }));
}

void Scene::refreshHint() {
    if (hint_)
        hint_->setVisible(state().holds(design_.hint.shownWhile));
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
    thing.onClick([this, &thing, item = offer.item] {
        if (play_.pickUp(item))
            thing.hide();
    });
}

Handle Scene::acceptDrop(Clip& target, const Drop& drop, Action taken) {
    return dropped_.connect([this, clip = ClipRef(partOf(target, drop.on)), drop,
                             taken = std::move(taken)](DropAttempt& attempt) {
        if (attempt.taken || std::ranges::count(drop.items, attempt.item) == 0 || !clip ||
            !clip->bounds().overlaps(attempt.bounds) || !state().holds(drop.needs))
            return;
        attempt.taken = true;
        if (drop.lent)
            inventory_.takeOut(attempt.item, Inventory::Whereabouts::Lent);
        else
            inventory_.remove(attempt.item);
        taken();
    });
}

void Scene::drop(Item item, Rect bounds) {
    DropAttempt attempt{item, bounds};
    dropped_.emit(attempt);
}

void Scene::animate(Clip& clip, const Animation& animation) {
    if (hint_)
        hint_->gotoAndStop(Closed); // It would hide what happens.

    const int rest = animation.rest == Step::lastFrame ? clip.frameCount() : animation.rest;
    const Action unlock = animation.locksInput ? level_.inputLock.holdFor(clip) : [] {};
    const auto comeToRest = [this, &clip, rest, unlock, done = animation.done] {
        clip.onFrame(rest, nullptr);
        clip.gotoAndStop(rest);
        unlock();
        inventory_.putBack(Inventory::Whereabouts::Lent);
        if (design_.hint.refresh == Hint::Refresh::AtRest)
            refreshHint();
        if (done)
            done();
    };

    if (animation.from >= rest) {
        comeToRest();
        return;
    }
    clip.onFrame(rest, comeToRest);
    clip.gotoAndPlay(animation.from);
}

} // namespace pellorin
