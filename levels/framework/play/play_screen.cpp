#include "levels/framework/play/play_screen.h"

#include "framework_art.h"
#include "levels/framework/play/level_buttons.h"
#include "platform/display/stage.h"

namespace pellorin {
namespace {

constexpr Duration flightTime = 500ms;
/// A flying item starts larger than in its slot, and shrinks to half of that.
constexpr float takeOffScale = 1.4F;
/// Long enough to be read by a player who looks only once the lock has stopped shaking.
constexpr Duration waitNoteTime = 4s;
constexpr float noteGap = 8;
constexpr float topBarHeight = 70;

} // namespace

PlayScreen::PlayScreen(Stage& stage, const LevelContext& level, Action finished)
    : Clip(stage),
      level_(level),
      finished_(std::move(finished)),
      scenes_(add(std::make_unique<Clip>(stage))),
      hud_(add(frameworkArt()["hud"])),
      clock_(hud_.child("timeTxt"), level),
      inventory_(level.design, level.state),
      strip_(hud_, level.design, inventory_),
      label_(hud_.child("text_mc"), level.design),
      navigator_(scenes_, hud_, level, inventory_, *this) {
    wireLevelButtons(hud_, level);
    wirePausePanel(hud_, add(frameworkArt()["pause_panel"], "pauseMc"), level, [this](bool open) {
        pausedByPanel_ = open;
        applyPause();
    });

    hud_.child("skip").hide();
    Clip& waitNote = hud_.child("waitNote");
    waitNote.hide();
    waitNote.setInputEnabled(false);
    hud_.child("closeBtn1").hide();
    // An item in the strip is drawn as it now is, by the level's flags as a scene is: an orange
    // shows cut once it has been.
    Clip& strip = hud_.child("mcContent");
    strip.setFacts([&state = level.state](Flag flag) { return state.isSet(flag); });
    keep(level.state.flagChanged.connect([this, &strip] {
        strip.factsChanged();
        countTallies();
    }));
    keep(strip_.pressed.connect([this](Item item) { use(item); }));
    keep(strip_.named.connect([this](const Clip* slot) { label_.showFor(slot); }));
    keep(listen(Pointer::Over, [this](const PointerEvent& event) {
        navigator_.anticipateTap(event.target.name());
    }));
    keep(listen(Pointer::Click,
                [this](const PointerEvent& event) { navigator_.followTap(event.target.name()); }));
}

std::string_view PlayScreen::currentLabel() const {
    return navigator_.scene() != nullptr ? navigator_.scene()->design().label : "game";
}

void PlayScreen::setPausedByShell(bool paused) {
    pausedByShell_ = paused;
    applyPause();
}

void PlayScreen::applyPause() {
    clock_.setPaused(pausedByShell_ || pausedByPanel_);
    strip_.cancelDrag();
}

void PlayScreen::countTallies() {
    for (const Tally& tally : level_.design.tallies)
        if (!level_.state.isSet(tally.sets) && level_.state.holds(tally.when))
            level_.state.set(tally.sets);
}

void PlayScreen::use(Item item) {
    const ItemDesign& design = *level_.design.item(item);
    if (!design.view.empty()) // A tap may open it.
        stage().expect(level_.design.art[design.view]);
    const auto dropped = [this, item](Rect bounds) {
        if (navigator_.scene()->drop(item, bounds))
            return true;
        // Let go over a thing whose close-up takes it, it shows the player where it belongs, and
        // goes back to its slot to be dropped there.
        if (const std::string_view closeUp = navigator_.closeUpTaking(item, bounds);
            !closeUp.empty())
            goToLater({}, closeUp);
        return false;
    };
    // An item that opens does so at a tap, not when it is dragged out and let go.
    const auto tapped = [this, &design] {
        if (!design.view.empty())
            navigator_.inspect(design);
    };
    strip_.drag(item, dropped, tapped);
}

bool PlayScreen::pickUp(Item item, Action landed) {
    if (inventory_.isFull())
        return false;
    level_.sounds.playPickUp();
    const Action unlock = level_.inputLock.holdFor(*this);

    Clip& icon = add(level_.design.art["items"]);
    icon.gotoAndStop(item);
    icon.setPosition(stageToLocal(stage().pointerPosition()));
    icon.setScale(takeOffScale);
    icon.tween({.position = stageToLocal(strip_.revealFreeSlot()),
                .scale = takeOffScale / 2,
                .duration = flightTime,
                .done = [this, &icon, item, unlock, landed = std::move(landed)] {
                    icon.remove();
                    land(item, unlock);
                    if (landed)
                        landed();
                }});
    return true;
}

void PlayScreen::land(Item item, Action done) {
    inventory_.add(item);
    level_.state.set(level_.design.item(item)->taken);
    level_.state.markSaved();
    strip_.popInNewest(std::move(done));
}

void PlayScreen::goToLater(Duration delay, std::string_view label) {
    after(delay, [this, label] { goTo(label); });
}

Handle PlayScreen::offerSkip(Action skipped) {
    // A scene that is left lets go of its offer only after the next scene has made its own.
    const int offer = ++skipOffers_;
    Clip& skip = hud_.child("skip");
    skip.show();
    skip.onClick([&skip, skipped = std::move(skipped)] {
        skip.hide();
        skipped();
    });
    return Handle([this, offer, button = ClipRef(skip)] {
        if (button && offer == skipOffers_) {
            button->hide();
            button->stopReacting();
        }
    });
}

void PlayScreen::sayItWaits(const Clip& thing) {
    Clip& note = hud_.child("waitNote");
    const Rect over = thing.bounds();
    const Rect size = note.boundsIn(note);
    // Above the thing where the top bar leaves room, else below it; always whole on the stage.
    const float above = over.y - noteGap - size.height / 2;
    const float below = over.bottom() + noteGap + size.height / 2;
    const float y = above - size.height / 2 > topBarHeight ? above : below;
    const float halfWidth = size.width / 2;
    const Point centre{
        std::clamp(over.centre().x, stageBounds.x + halfWidth, stageBounds.right() - halfWidth),
        std::min(y, stageBounds.bottom() - size.height / 2)};
    note.setPosition(note.position() + (centre - note.bounds().centre()));
    note.show();
    after(waitNoteTime, [this, &note, shown = ++waitNotes_] {
        if (shown == waitNotes_)
            note.hide();
    });
}

void PlayScreen::finish(Duration delay) {
    level_.sounds.stopAll();
    clock_.stop();
    keep(level_.inputLock.hold());
    after(delay, finished_);
}

} // namespace pellorin
