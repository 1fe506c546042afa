// From a scrap of SVG, through the stage and the painter, to pixels.

#include "platform/backends/sdl/canvas.h"
#include "platform/display/stage.h"
#include "tests/tools/bakery.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pellorin {
namespace {

constexpr Colour white{255, 255, 255};
constexpr Colour red{255, 0, 0};
constexpr Colour blue{0, 0, 255};

// Every channel must be within 10, so the worst one decides: {255, 128, 128} matches {255, 137,
// 128} but not {255, 139, 128}.
bool isNear(Colour a, Colour b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                     std::abs(a.blue - b.blue)}) <= 10;
}

// The text given to the listener adds the actual channels to the message of a failure.
MATCHER_P(Looks, colour, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.red, arg.green, arg.blue);
    return isNear(arg, colour);
}

class PaintingTest : public testing::Test {
protected:
    /// On a white sheet of 200 by 120 units.
    Clip& show(const std::string& body) {
        // The sheet comes first and so lies under `body`; where nothing else is drawn, pixels read
        // as white.
        return stage.root().add(
            bakery.bake(R"(<rect width="200" height="120" fill="#fff"/>)" + body));
    }

    Colour colourAt(int x, int y) {
        // Painted anew for each reading, so changes made to the clips since the last one are seen.
        canvas.paint(stage.drawList());
        return canvas.pixel(x, y);
    }

    /// The box round the pixels of the sheet that have a colour.
    Rect boxOf(Colour colour) {
        canvas.paint(stage.drawList());
        // Starts empty and stays so if no pixel matches. Blended pixels at an edge count only
        // while they are near enough to the colour.
        Rect box;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x)
                if (isNear(canvas.pixel(x, y), colour))
                    box = box.united({float(x), float(y), 1, 1});
        return box;
    }

    Bakery bakery;
    Scheduler scheduler;
    Stage stage{scheduler};
    // At this size one pixel is one unit of the stage, so the tests can use the numbers of the SVG
    // as pixel positions.
    Canvas canvas{800, 480};
};

TEST_F(PaintingTest, KeysMoveTurnAndScaleAboutThePivot) {
    Clip& clip = show(R"svg(<g data-name="bar" data-frames="6" transform="scale(2)">
        <rect x="20" y="10" width="20" height="5" fill="#f00" data-pivot="20 10"
              data-keys="1; 3 x=30 y=10 linear; 4 turn=90; 5 sx=2 sy=3; 6 sx=-1"/></g>)svg")
                     .child("bar");
    // The outer scale doubles everything: the bar starts at (40, 20), 40 by 10. Frame 3 moves it
    // by (30, 10), doubled to (60, 20), and frame 2 lies halfway. From frame 4 on the shift is
    // gone, so a key does not inherit the one before. The turn, the scaling and the mirroring then
    // leave the pivot at (40, 20): frame 6 reaches from there to the left, 0 to 40.
    const Rect places[]{{40, 20, 40, 10}, {70, 30, 40, 10}, {100, 40, 40, 10},
                        {30, 20, 10, 40}, {40, 20, 80, 30}, {0, 20, 40, 10}};
    for (int frame = 1; const Rect& place : places) {
        clip.gotoAndStop(frame++);
        EXPECT_EQ(boxOf(red), place) << "frame " << clip.currentFrame();
    }
}

TEST_F(PaintingTest, TheStageStretchesToAnyWindow) {
    show(R"(<rect data-name="a" x="40" y="20" width="40" height="40" fill="#f00"/>)");
    // Twice as wide and half as high as the stage, so the square covers columns 80 to 159 and rows
    // 10 to 29.
    Canvas wide(1600, 240);
    wide.paint(stage.drawList());
    EXPECT_THAT(wide.pixel(80, 10), Looks(red));
    EXPECT_THAT(wide.pixel(159, 29), Looks(red));
    EXPECT_THAT(wide.pixel(161, 29), Looks(white));
    EXPECT_THAT(wide.pixel(159, 30), Looks(white));
}

TEST_F(PaintingTest, AWindowCutsOnlyWhatIsInIt) {
    Clip& scene = show(R"(<g data-window="20 20 60 40">
        <rect data-name="strip" x="30" y="30" width="30" height="80" fill="#f00"/></g>
        <rect data-name="after" x="100" y="80" width="20" height="20" fill="#00f"/>)");
    // The window ends at 20 + 40 = 60 down, which leaves 30 of the strip's 80. The blue square
    // after the group is not cut.
    EXPECT_EQ(boxOf(red), (Rect{30, 30, 30, 30}));
    EXPECT_EQ(boxOf(blue), (Rect{100, 80, 20, 20}));
    // The window stays while the strip moves. The strip now covers 70 to 100 across and 0 to 80
    // down, of which 70 to 80 and 20 to 60 show.
    scene.child("strip").setPosition({40, -30});
    EXPECT_EQ(boxOf(red), (Rect{70, 20, 10, 40}));
}

TEST_F(PaintingTest, OpacitiesMultiply) {
    Clip& clip = show(R"(<g data-name="a" data-frames="3"><g data-keys="1; 2 opacity=.5">
        <rect width="40" height="40" fill="#f00" data-keys="2; 3 opacity=.5"/></g></g>
        <rect data-name="glass" x="60" width="40" height="40" fill="#00f" opacity=".5"/>)")
                     .child("a");
    EXPECT_THAT(colourAt(80, 20), Looks(Colour{128, 128, 255}));
    clip.gotoAndStop(2);
    // Only the group is at half here: the inner rectangle's first key has no opacity of its own.
    EXPECT_THAT(colourAt(20, 20), Looks(Colour{255, 128, 128}));
    clip.gotoAndStop(3);
    // The group's last key still holds, so .5 times .5 leaves a quarter of red over white: 255 ×
    // .75 is about 191.
    EXPECT_THAT(colourAt(20, 20), Looks(Colour{255, 191, 191}));
}

TEST_F(PaintingTest, PaintStaysInFrontOfAClipThatMovesUnderIt) {
    show(R"(<g data-name="a" data-frames="2">
        <rect width="40" height="40" fill="#f00" data-keys="1; 2 x=100"/></g>
        <rect x="120" width="40" height="40" fill="#00f"/>)")
        .child("a")
        .gotoAndStop(2);
    // On frame 2 red covers 100 to 140 and blue 120 to 160. Blue comes later in the drawing, so it
    // wins where they overlap, at 130.
    EXPECT_THAT(colourAt(110, 20), Looks(red));
    EXPECT_THAT(colourAt(130, 20), Looks(blue));
}

TEST_F(PaintingTest, AGlowFollowsTheShapeAndLiesUnderIt) {
    Clip& disc =
        show(R"(<circle data-name="disc" cx="100" cy="60" r="40" fill="#f00"/>)").child("disc");
    disc.setGlow(Glow{blue, 8, 4});
    // The disc ends at 140 across and begins at 20 down. The glow shows just outside, has faded 9
    // units out and must not tint the disc itself.
    EXPECT_THAT(colourAt(137, 60), Looks(red));
    EXPECT_THAT(colourAt(141, 60), Looks(blue));
    EXPECT_THAT(colourAt(100, 18), Looks(blue));
    EXPECT_THAT(colourAt(149, 60), Looks(white));
    // This point is inside the square round the disc but about 15 units from its edge, so a glow
    // that followed the box would be caught.
    EXPECT_THAT(colourAt(139, 99), Looks(white)) << "the corner of its box";
    disc.setGlow(std::nullopt);
    EXPECT_THAT(colourAt(141, 60), Looks(white));
}

TEST_F(PaintingTest, AFieldIsAlignedAndKeptWithinItsBox) {
    Clip& scene = show(R"(
        <text data-field="middle" data-box="160 40" x="100" y="30" font-size="30" fill="#ff0000"/>
        <text data-field="end" data-box="160 40" x="100" y="90" font-size="30" fill="#0000ff"
              data-align="end"/>)");
    // A field draws nothing until it is given text.
    EXPECT_TRUE(boxOf(red).empty());

    scene.child("middle").setText("HH");
    scene.child("end").setText("HH");
    EXPECT_NEAR(boxOf(red).centre().x, 100, 2);
    EXPECT_NEAR(boxOf(red).centre().y, 30, 3);
    EXPECT_NEAR(boxOf(red).height, 21, 2);
    // The field's right edge is 100 + 80 = 180; the ink ends slightly before it.
    EXPECT_NEAR(boxOf(blue).right(), 178, 3);

    scene.child("middle").setText("HHHHHHHHH");
    // The box is 160 wide, and the tolerance ends exactly there.
    EXPECT_NEAR(boxOf(red).width, 152, 8);
}

} // namespace
} // namespace pellorin
