// The Starlit Playroom. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/scene.h"
#include "levels/level10/items.h"
#include "levels/level10/toys.h"

namespace pellorin::level10 {
namespace {

// clang-format off

const std::vector<ItemDesign> items{
    {Screwdriver, "screwdriver_taken1"}, {Plug, "wire_taken1"}, {SmallKey, "key_taken1"},
    {MuralPiece, "paper_taken1"}, {RedButton, "button_taken1"}, {Candle, "fire_taken1"},
    {Crank, "handle_taken1"}, {Lever, "liver_taken1"}, {Pin, "nitil_taken1"},
    {BlueKey, "key_taken2"}, {WoodenLever, "liver_taken2"}, {GoldKey, "key_taken3"},

    // Each of these is looked at, and kept until what it told, or held, has been used.
    {.item = Tin, .taken = "box_taken1", .view = "iner1", .usedUpWhen = "wire_taken1"},
    {.item = MusicSheet, .taken = "paper_taken2", .view = "iner2", .usedUpWhen = "puzzlesolved6"},
    {.item = MagicLantern, .taken = "stand_taken1", .view = "iner3", .usedUpWhen = "puzzlesolved7"},
    {.item = ClockStrip, .taken = "wood_taken1", .view = "iner4", .usedUpWhen = "puzzlesolved8"},
    {.item = NestingDoll, .taken = "tap_taken1", .view = "iner5", .usedUpWhen = "puzzlesolved9"},
    {.item = CapsuleBall, .taken = "ball_taken1", .view = "iner6", .usedUpWhen = "key_taken3"},
};

/// A toy lock of dot blocks, which turn only once its clue has been seen.
Puzzle toyLock(std::vector<int> answer, Condition clue, Flag solved, std::vector<Offer> inside,
               int startFace = 1) {
    return {"lock",
            {{.by = Dials{.answer = std::move(answer), .armedBy = clue, .startFace = startFace},
              .sets = solved,
              .offers = std::move(inside)}}};
}

/// Buttons pressed in the order of the clue; they show nothing of the entry so far.
Puzzle buttonRow(int buttons, std::vector<int> answer, Condition clue, Flag solved, Item inside) {
    return {"lock",
            {{.by = Presses{.buttonCount = buttons, .answer = std::move(answer), .armedBy = clue,
                            .prefix = "w", .shows = Presses::Shows::Nothing, .delay = 300ms},
              .sets = solved,
              .offers = {inside}}}};
}

/// Takes one item, and opens on what it held.
Puzzle target(std::string_view clip, Drop drop, Flag placed, std::vector<Offer> inside = {}) {
    return {clip, {{.by = std::move(drop), .sets = placed, .offers = std::move(inside)}}};
}

// The play corner

// The wagons carry as many ducks as on the card inside the block tower.
const Puzzle train = toyLock({2, 4, 5, 3, 1}, "clue2_saw", "puzzlesolved2", {Screwdriver});

const Puzzle starSocket{"switchpoint", {{
    .by = Drop{{Plug}}, .sets = "wire_hit1", .rest = 10, .then = armStarLights}}};

// The bugs of the mended mural, by their dots.
const Puzzle bugBox = toyLock({7, 2, 6, 4}, "clue4_saw", "puzzlesolved4", {RedButton});

// The shapes that the robot's screen lights, between its arrows.
const Puzzle busyBoard = buttonRow(6, {6, 1, 5, 4}, "clue5_saw", "puzzlesolved5", MusicSheet);

// The animals' heads on the music sheet, from left to right.
const Puzzle xylophone = buttonRow(4, {1, 3, 2, 4}, "clue6_saw", "puzzlesolved6", Candle);

// The nursery

// The tower's blocks are the chalkboard's shapes, and count its dots.
const Puzzle blockTower{"lock", {{
    .by = Dials{.answer = {6, 3, 2}, .armedBy = "clue1_saw"},
    .sets = "puzzlesolved1", .reveals = "clue2_saw"}}};

// The star lights' shapes, in the order that their tags count.
const Puzzle dashboard = buttonRow(6, {2, 5, 3, 6, 1, 4}, "clue3_saw", "puzzlesolved3", SmallKey);

const Puzzle mural{"wall", {{
    .by = Drop{{MuralPiece}}, .sets = "paper_hit1", .reveals = "clue4_saw"}}};

const Puzzle robot{"toy", {{
    .by = Drop{{RedButton}, "hit"}, .sets = "button_hit1", .reveals = "clue5_saw",
    .then = armRobot}}};

// The lantern's shadow animals, each under its moons.
const Puzzle shadowBox = toyLock({2, 1, 4, 3}, "clue7_saw", "puzzlesolved7",
                                 {{Lever, "pt1"}, {Pin, "pt2"}}, 5);

// The handle goes on, then the door opens onto the attic stairs, once.
const Puzzle doorUpstairs{"door", {
    {.by = Drop{{Lever}, "hit"}, .sets = "liver_hit1", .rest = 5},
    {.by = Tap{"mc"}, .sets = "open4", .leadsTo = {"main2"}}}};

// The attic

const Puzzle balloon{"ballon", {{
    .by = Drop{{Pin}}, .sets = "nitil_hit1", .offers = {{BlueKey, "key"}}}}};

// The times on the clock strip, in the order of their pips.
const Puzzle toyClock{"lock", {{
    .by = DialOrder{.faces = {10, 1, 6, 3, 2, 7}, .armedBy = "clue8_saw"},
    .sets = "puzzlesolved8", .offers = {NestingDoll}}}};

// The dolls in the innermost nesting doll, from the biggest.
const Puzzle dollCupboard = toyLock({4, 3, 2, 1}, "clue9_saw", "puzzlesolved9", {WoodenLever});

const Puzzle theatre{"board", {{
    .by = Drop{{WoodenLever}, "hit"}, .sets = "liver_hit2", .rest = 10, .then = armTheatre}}};

// The balls that the juggler juggles in each act.
const Puzzle ballBox = toyLock({3, 2, 1, 4}, "clue10_saw", "puzzlesolved10", {CapsuleBall});

const Puzzle roundDoor{"enddoor", {{
    .by = Drop{{GoldKey}, "hit"}, .sets = "key_hit3", .leadsTo = {"main3"}}}};

// The inspection views

// Crank and candle go in either way round; then the lantern shows its picture.
const Puzzle lantern{"stand", {
    {.by = Drop{{Crank, Candle}}, .sets = "handle_hit1", .rest = 40},
    {.by = Drop{{Crank, Candle}}, .sets = "fire_hit1", .from = 41, .reveals = "clue7_saw"}}};

const Puzzle nestingDolls{"doll", {
    {.by = Tap{"mc"}, .sets = "open6", .rest = 12},
    {.by = Tap{"mc"}, .sets = "open7", .reveals = "clue9_saw"}}};

using enum Hint::Refresh;

const std::vector<SceneDesign> scenes{
    {.label = "main1"},
    {.label = "zoom1",  .back = "main1", .sets = "clue1_saw"},
    {.label = "zoom3",  .back = "main1", .hints = {{4, "clue2_saw !puzzlesolved2"}}, .puzzles = {train}},
    {.label = "zoom4",  .back = "main1", .hints = {{5, "!screwdriver_hit1"}},
     .puzzles = {target("closedbox", {{Screwdriver}}, "screwdriver_hit1", {Tin})}},
    {.label = "zoom5",  .back = "main1", .hints = {{6, "!wire_hit1"}}, .puzzles = {starSocket},
     .script = armStarLights},
    {.label = "zoom9",  .back = "main1", .hints = {{8, "clue4_saw !puzzlesolved4"}}, .puzzles = {bugBox}},
    {.label = "zoom11", .back = "main1", .hints = {{11, "clue5_saw !puzzlesolved5"}}, .puzzles = {busyBoard}},
    {.label = "zoom12", .back = "main1", .hints = {{12, "clue6_saw !puzzlesolved6"}}, .puzzles = {xylophone}},
    {.label = "zoom13", .back = "main1", .covers = {{"drum", "open2", {Crank}}}},
    // The window seat looks onto the chalkboard too.
    {.label = "zoom14", .back = "main1", .sets = "clue1_saw"},
    {.label = "zoom28", .back = "main1"},
    {.label = "zoom36", .back = "main1"},

    {.label = "main4"},
    {.label = "zoom25", .back = "main4", .covers = {{"suitcase", "open3", {MagicLantern}}}},
    {.label = "zoom29", .back = "main4"},
    {.label = "zoom33", .back = "main4"},
    {.label = "zoom35", .back = "main4"},
    {.label = "zoom37", .back = "main4"},

    {.label = "main2",  .script = openNurseryDoor},
    {.label = "zoom2",  .back = "main2", .hints = {{3, "clue1_saw !puzzlesolved1"}}, .puzzles = {blockTower}},
    {.label = "zoom6",  .back = "main2", .hints = {{9, "clue3_saw !puzzlesolved3"}}, .puzzles = {dashboard}},
    {.label = "zoom7",  .back = "main2", .hints = {{7, "!key_hit1"}},
     .puzzles = {target("house", {{SmallKey}}, "key_hit1", {MuralPiece})}},
    {.label = "zoom8",  .back = "main2", .hints = {{1, "!paper_hit1"}}, .puzzles = {mural}},
    {.label = "zoom10", .back = "main2", .hints = {{10, "!button_hit1"}}, .puzzles = {robot},
     .script = armRobot},
    {.label = "zoom15", .back = "main2", .hints = {{13, "clue7_saw !puzzlesolved7"}}, .puzzles = {shadowBox}},
    {.label = "zoom16", .back = "main2", .hints = {{20, "!liver_hit1"}}, .puzzles = {doorUpstairs}},
    {.label = "zoom24", .back = "main2"},
    {.label = "zoom30", .back = "main2"},
    {.label = "zoom31", .back = "main2"},

    {.label = "main3",  .hints = {{25, "!nitil_hit1"}}, .puzzles = {balloon}, .script = watchRoundDoor},
    {.label = "zoom17", .back = "main3", .hints = {{14, "!key_hit2"}},
     .puzzles = {target("box", {{BlueKey}, "hit"}, "key_hit2", {ClockStrip})}},
    {.label = "zoom18", .back = "main3", .hints = {{15, "clue8_saw !puzzlesolved8"}}, .puzzles = {toyClock}},
    {.label = "zoom19", .back = "main3", .hints = {{16, "clue9_saw !puzzlesolved9"}}, .puzzles = {dollCupboard}},
    {.label = "zoom20", .back = "main3", .hints = {{17, "!liver_hit2"}}, .puzzles = {theatre},
     .script = armTheatre},
    {.label = "zoom21", .back = "main3", .hints = {{18, "clue10_saw !puzzlesolved10"}}, .puzzles = {ballBox}},
    {.label = "zoom22", .back = "main3", .hints = {{19, "!key_hit3"}}, .puzzles = {roundDoor}},
    {.label = "zoom23", .back = "main3"},
    {.label = "zoom26", .back = "main3"},
    {.label = "zoom27", .back = "main3"},
    {.label = "zoom32", .back = "main3"},
    {.label = "zoom34", .back = "main3"},

    {.label = "iner1", .covers = {{"lid", "open5", {Plug}}}},
    {.label = "iner2", .sets = "clue6_saw"},
    // The hint stays until the view is left with the first of the two in.
    {.label = "iner3", .hints = {{2, "!handle_hit1", Never}}, .puzzles = {lantern}},
    {.label = "iner4", .sets = "clue8_saw"},
    {.label = "iner5", .puzzles = {nestingDolls}},
    {.label = "iner6", .covers = {{"halves", "open8", {GoldKey}}}},
};

// clang-format on

} // namespace
} // namespace pellorin::level10

const pellorin::LevelDesign& pellorin::levelDesign() {
    static const LevelDesign design{
        .art = levelArt(),
        .settings = {.classSuffix = "10", .dialsWrap = true, .solveDelay = 400ms},
        .items = level10::items,
        .scenes = level10::scenes,
        .scriptFlags = {"open1", "clue3_saw", "clue10_saw", "open5"},
    };
    return design;
}
