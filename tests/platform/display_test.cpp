/*
 * Plays drawings on a Stage in simulated time and checks what comes of frames, input, tweens,
 * drags, a scroll bar and a text field. A test puts up a clip, sends input or lets time pass, and
 * then compares the clip's state or the notes that callbacks left in a shared log. Time moves when
 * a test advances the stage from the scheduler's present moment, not by a clock.
 */
#include "platform/display/scroll_bar.h"
#include "platform/display/stage.h"

#include <gmock/gmock.h>

namespace pellorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ClipArt box(std::string name, Rect place, std::vector<FrameRange> frames = {}) {
    return {.name = std::move(name),
            .frames = std::move(frames),
            .content = Picture{.place = place, .shape = {place}}};
}

class DisplayTest : public testing::Test {
protected:
    Clip& show(ClipArt art) { return stage.root().add(drawings.emplace_back(std::move(art))); }
    void wait(Duration time) { stage.advanceTo(scheduler.now() + time); }
    void waitFrames(int count) { wait(Stage::framePeriod * count); }
    void tap(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }
    Action note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
    // Notes the innermost target, not the clip that listens, so one listener on the root tells
    // where an event began.
    void hear(Clip& clip, Pointer kind, const std::string& what) {
        clip.keep(clip.listen(kind, [this, what](const PointerEvent& event) {
            log.push_back(what + ' ' + event.target.name());
        }));
    }

    // The log and the drawings are declared before the stage and so destroyed after it: an action
    // that runs as a clip goes can still write. A list also leaves its elements in place as more
    // are added, so references to them stay good.
    std::vector<std::string> log;
    std::list<ClipArt> drawings;
    Scheduler scheduler;
    Stage stage{scheduler};
};

// Stopping at "a" runs the action of frame 3, which jumps on to 5. One period later play stands at
// 6, still under "b", the last label begun. Ten more periods wrap it to 1, where the action stops
// it.
TEST_F(DisplayTest, JumpsChainAndPlayWraps) {
    Clip& clip = show({.frameCount = 6, .labels = {{"a", 3}, {"b", 5}}});
    clip.onFrame(3, [&] { clip.gotoAndPlay("b"); });
    clip.onFrame(5, note("five"));
    clip.onFrame(1, [&] { clip.stop(); });

    clip.gotoAndStop("a");
    waitFrames(1);
    EXPECT_EQ(clip.currentFrame(), 6);
    EXPECT_EQ(clip.currentLabel(), "b");
    waitFrames(10);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_THAT(log, ElementsAre("five"));
    EXPECT_FALSE(scheduler.nextDue()) << "no timer may run while nothing moves";
}

TEST_F(DisplayTest, ChildrenAreMadeAnewInTheirPlaceAndNamesAreScoped) {
    ClipArt lid = box("lid", {0, 0, 9, 9}, {{1, 2}});
    lid.children = {box("knob", {0, 0, 1, 1})};
    Clip& clip = show({.frameCount = 3, .children = {{.children = {lid, box("top", {})}}}});
    EXPECT_EQ(clip.find("knob"), nullptr);
    const ClipRef knob = clip.child("lid.knob");
    knob->hide();

    // The lid spans frames 1 and 2, so its knob lives on at 2 and is gone at 3. Back at 1 a new
    // one is made, without the earlier hide, and the lid lies beneath "top" again.
    clip.gotoAndStop(2);
    EXPECT_TRUE(knob);
    clip.gotoAndStop(3);
    EXPECT_FALSE(knob);
    EXPECT_EQ(clip.find("lid"), nullptr);
    clip.gotoAndStop(1);
    EXPECT_TRUE(clip.child("lid.knob").isVisible());
    EXPECT_EQ(clip.child("lid").parent()->children().back()->name(), "top");
}

TEST_F(DisplayTest, KeysMoveShapesAndConversionsFollow) {
    // Bits 0 and 2 are the left cells of a grid two wide and two high, counted row by row from the
    // lowest bit.
    static constexpr std::uint8_t leftHalf[]{0b0101};
    ClipArt door{.name = "door",
                 .origin = {100, 100},
                 .keys = {{1}, {5, {.shift = {40, 0}, .turn = 180}, KeyFrame::Pace::Linear}},
                 .keySpace = Matrix::scaling(0.5F, 0.5F),
                 .content = Area{{{0, 0, 2, 2}, leftHalf}}};
    Clip& clip = show({.frameCount = 5, .children = {door}});
    Clip& moved = clip.child("door");
    EXPECT_TRUE(moved.covers({100.5F, 101.5F}));
    EXPECT_FALSE(moved.covers({101.5F, 101.5F}));
    // The box begins at 101.2, past the filled cells that end at 101 but within the area's
    // rectangle that ends at 102: overlapping goes by the rectangle, covering by the cells.
    EXPECT_TRUE(moved.overlaps(show(box("", {101.2F, 90, 5, 50}))));

    // Frame 3 is halfway between the keys: a shift of 20, halved to 10 by the key space, and a
    // turn of 90 degrees. The corner (2, 0) turns to (0, 2) and lands at (100 + 10, 100 + 2).
    clip.gotoAndStop(3);
    const Point corner = moved.localToStage({2, 0});
    EXPECT_NEAR(corner.x, 110, 1e-3);
    EXPECT_NEAR(corner.y, 102, 1e-3);
}

TEST_F(DisplayTest, ConditionsFollowTheFactsOnEveryFrame) {
    ClipArt key = box("key", {0, 0, 9, 9}, {{2, 2}});
    // A bar separates alternatives and a space joins terms that must both hold: open or broken,
    // and not taken.
    key.condition = "open|broken !taken";
    Clip& clip = show({.frameCount = 2, .children = {key}});
    bool taken = false;
    clip.setFacts(
        [&](std::string_view name) { return name == "open" || (name == "taken" && taken); });
    clip.gotoAndStop(2);
    EXPECT_TRUE(clip.child("key").isShown());
    taken = true;
    clip.factsChanged();
    EXPECT_THAT(stage.drawList(), IsEmpty());
}

TEST_F(DisplayTest, AnArrowFollowsTheLanguageFromTheRight) {
    ClipArt forward = box("forward", {0, 0, 9, 9});
    ClipArt backward = box("backward", {0, 0, 9, 9});
    forward.condition = "!right-to-left";
    backward.condition = "right-to-left";
    Clip& button = show({.children = {forward, backward}});
    // A level's own facts do not answer for the direction.
    button.setFacts([](std::string_view) { return false; });
    const auto shown = [&] {
        return std::pair(button.child("forward").isShown(), button.child("backward").isShown());
    };
    EXPECT_EQ(shown(), std::pair(true, false));
    stage.root().setLanguage(Language::Arabic);
    EXPECT_EQ(shown(), std::pair(false, true));
    stage.root().setLanguage(Language::Japanese);
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(DisplayTest, EventsGoToTheInnermostTargetAndBubble) {
    Clip& scene = show({.name = "scene",
                        .touch = Touch::Solid,
                        .children = {box("wall", {0, 0, 400, 400}), box("key", {100, 100, 10, 10}),
                                     box("leaf", {0, 0, 200, 200})}});
    scene.child("key").onClick(note("take"));
    for (const auto& [kind, what] :
         {std::pair{Pointer::Over, "over"}, {Pointer::Out, "out"}, {Pointer::Click, "click"}})
        hear(stage.root(), kind, what);

    tap({90, 90}); // A small target grows, and scenery does not block it.
    EXPECT_TRUE(stage.wantsHandCursor());
    // Released away from the key, this press makes no click. The wall has no listener of its own,
    // so the solid scene takes the pointer there.
    stage.pointerDown({105, 105});
    stage.pointerUp({300, 300});
    EXPECT_THAT(log, ElementsAre("over key", "take", "click key", "out key", "over scene"));

    scene.setChildInputEnabled(false);
    EXPECT_EQ(stage.targetAt({105, 105}), &scene);
    scene.setInputEnabled(false);
    EXPECT_EQ(stage.targetAt({105, 105}), nullptr);
}

TEST_F(DisplayTest, AClipThatRemovesItselfEndsAllItOwnsBeforeWhatIsRetiredAfterIt) {
    struct Noting : Clip {
        using Clip::Clip;
        Handle destroyed;
    };
    Noting& clip = stage.root().add(
        std::make_unique<Noting>(stage, drawings.emplace_back(box("", {0, 0, 50, 50}))));
    clip.destroyed = Handle(note("destroyed"));
    clip.after(10ms, note("timer"));
    clip.tween({.scale = 2, .duration = 10ms, .done = note("tween")});
    clip.keep(clip.everyFrame(note("frame")));
    // The clip must outlive its own handler, so removal puts off its destruction: "handled" comes
    // first, then the clip's end, then what was retired after it. The timer, tween and frame
    // callback must leave no note.
    clip.onClick([&] {
        clip.remove();
        stage.retire(std::make_shared<Handle>(note("unloaded")));
        log.emplace_back("handled");
    });

    tap({5, 5});
    wait(1s);
    EXPECT_THAT(log, ElementsAre("handled", "destroyed", "unloaded"));
}

TEST_F(DisplayTest, TweensEaseAndEndOnTime) {
    Clip& clip = show({});
    clip.tween({.position = Point{100, 0}, .duration = 500ms, .done = note("done")});
    wait(250ms);
    // Half the time covers three quarters of the way, as easing out does: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(clip.position().x, 75);
    EXPECT_THAT(log, IsEmpty());
    wait(250ms);
    EXPECT_EQ(clip.position().x, 100);
    EXPECT_THAT(log, ElementsAre("done"));
    stage.drawList();
    wait(1s);
    EXPECT_FALSE(stage.needsRedraw());
}

TEST_F(DisplayTest, ADragLeavesItsWindowAndIsLostWhenInputGoesOff) {
    Clip& strip = show({.window = Rect{0, 0, 50, 50},
                        .children = {box("item", {0, 0, 50, 50}), box("below", {0, 60, 50, 50})}});
    Clip& item = strip.child("item");
    strip.child("below").onClick(note("below"));
    Handle drag;
    item.onPress([&] {
        drag = stage.startDrag(item, {.released = note("released"), .lost = note("lost")});
    });
    tap({10, 70});
    EXPECT_EQ(stage.drawList().size(), 1U);

    stage.pointerDown({10, 10});
    stage.pointerMoved({210, 110});
    // The pointer went 200 right and 100 down from where it was pressed, and the item with it.
    // While dragged it is drawn last and clipped to the stage, not to the strip.
    EXPECT_EQ(item.position(), (Point{200, 100}));
    EXPECT_EQ(stage.drawList().back().window, stageBounds);
    strip.setInputEnabled(false);
    stage.pointerUp({210, 110});
    EXPECT_THAT(log, ElementsAre("lost"));
}

TEST_F(DisplayTest, ScrollBarReportsFromZeroToOne) {
    Clip& clip =
        show({.children = {box("track", {0, 50, 44, 300}), box("thumb", {0, 50, 44, 100}),
                           box("scrollUp", {0, 0, 44, 44}), box("scrollDown", {0, 360, 44, 44})}});
    // The thumb can travel 300 - 100 = 200. Dragging it by 100 reports 0.5, and by 410 is held at
    // 1; a step up then gives 1 - 0.25 = 0.75. The first tap, already at the top, reports nothing.
    std::vector<float> reports;
    ScrollBar bar(clip, [&](float position) { reports.push_back(position); });
    bar.setStep(0.25F);
    const auto lit = [&clip] {
        return std::pair(clip.child("scrollUp").opacity() == 1,
                         clip.child("scrollDown").opacity() == 1);
    };
    EXPECT_EQ(lit(), std::pair(false, true)); // At the top, only the way down is lit.
    tap({20, 20});
    stage.pointerDown({20, 60});
    stage.pointerMoved({90, 160});
    EXPECT_EQ(lit(), std::pair(true, true));
    stage.pointerUp({20, 470});
    EXPECT_EQ(lit(), std::pair(true, false));
    tap({20, 20});
    EXPECT_THAT(reports, ElementsAre(0.5F, 1, 0.75F));
}

TEST_F(DisplayTest, AFieldTakesWholeCharactersOnceTapped) {
    Clip& field = show({.content = Field{.box = {0, 0, 99, 44}, .editableLength = 3}});
    field.onEnter([&] { log.push_back(field.text()); });
    stage.typeText("x");
    tap({5, 5});
    // The length counts characters, not bytes: the first three fit, though they take five bytes in
    // UTF-8, and the fourth is dropped. Backspace takes the whole last character.
    stage.typeText("aßéd");
    stage.typeEnter();
    stage.typeBackspace();
    stage.typeEnter();
    field.hide();
    wait(0s);
    EXPECT_EQ(stage.focusedField(), nullptr);
    EXPECT_THAT(log, ElementsAre("aßé", "aß"));
}

} // namespace
} // namespace pellorin
