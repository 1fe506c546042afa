// The Curio Parlour. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/scene.h"
#include "levels/level08/items.h"

namespace pellorin::level08 {
namespace {

// clang-format off

// Hover names are shown as they stand, in every language.
const std::vector<ItemDesign> items{
    {.item = ButtonOne,   .taken = "button_taken1", .name = "Button"},
    {.item = Sun,         .taken = "symbol_taken1", .name = "Symbol"},
    {.item = Tap,         .taken = "tap_taken1",    .name = "Tap"},
    {.item = Water,       .taken = "water_taken1",  .name = "Water"},
    {.item = ButtonThree, .taken = "button_taken3", .name = "Button"},
};

/// A dial lock whose dials stay shuttered until its clue has been seen.
Puzzle shutteredLock(std::vector<int> answer, Flag clue, Flag opened, std::vector<Offer> inside) {
    return {"lock", {{.by = Dials{.answer = std::move(answer), .armedBy = clue},
                      .sets = opened, .offers = std::move(inside)}}};
}

// The front parlour

// The digits are those that the candle smoke writes on the mirror, candle by candle.
const Puzzle wallSafe = shutteredLock({8, 8, 7, 7}, "Clue1_Saw", "num1_Corrected", {ButtonOne});

/// The tap goes on, then the bowl under it fills.
const Puzzle pipe{"pipe", {
    {.by = Drop{{Tap}, "m"}, .sets = "tap_hit1", .rest = 12},
    {.by = Drop{{Bowl}, "m"}, .sets = "bowl_hit1", .from = 13, .offers = {Water}}}};

// The curio room

// The digits are those on the tags under the balance's pans, stamp by stamp.
const Puzzle glassCabinet = shutteredLock({7, 8, 9, 6}, "Clue2_Saw", "num2_Corrected", {Sun});

/// The sun opens the shutter over the three strips.
const Puzzle wainscotDoor{"door", {{.by = Drop{{Sun}}, .sets = "symbol_hit1", .rest = 9}}};

// The pips are those under each key bow on the doll's apron.
const Puzzle toyChest = shutteredLock({4, 3, 5, 2}, "Clue3_Saw", "num4_Corrected", {Tap});

/// Watered, it flowers; the petals tell the seed box's numbers.
const Puzzle pot{"pot", {{.by = Drop{{Water}}, .sets = "water_hit1", .reveals = "Clue6_Saw"}}};

// The numerals count the petals of the flowers, from left to right.
const Puzzle seedBox = shutteredLock({4, 3, 5, 2}, "Clue6_Saw", "num5_Corrected", {ButtonThree});

// The music room

/// Each coin goes into the pan with its stamp; with all four in, the balance settles and shows its tags.
const Puzzle balance{"waight", {{
    .by = Sockets{{{"i1", "coin_hit1", {CrownCoin}}, {"i2", "coin_hit2", {ShipCoin}},
                   {"i3", "coin_hit3", {OwlCoin}}, {"i4", "coin_hit4", {BellCoin}}}},
    .sets = "Clue2_Saw"}}};

/// Four buttons, each in the socket with its dots; then pressed along the dotted line.
const Puzzle buttonPanel{"door", {
    {.by = Sockets{{{"i1", "button_hit1", {ButtonOne}}, {"i2", "button_hit2", {ButtonTwo}},
                    {"i3", "button_hit3", {ButtonThree}}, {"i4", "button_hit4", {ButtonFour}}}},
     .sets = "buttonsolved", .rest = 6},
    {.by = Presses{.buttonCount = 4, .answer = {1, 2, 3, 4}}, .sets = "puzzlesolved2", .from = 7,
     .leadsTo = {"main3"}}}};

/// Lit once the panel is full; it opens once the panel is solved, and the level ends.
const Puzzle exitDoor{"exit", {
    {.by = Arrival{"buttonsolved"}, .rest = 2, .reveals = "buttonsolved"},
    {.by = Arrival{"puzzlesolved2"}, .from = 3,
     .then = [](Scene& scene) { scene.play().finish(0s); }}}};

const std::vector<SceneDesign> scenes{
    {.label = "main1"},
    {.label = "zoom1",  .back = "main1", .hints = {{7, "Clue1_Saw !num1_Corrected"}},
     .puzzles = {wallSafe}},
    {.label = "zoom3",  .back = "main1"},
    {.label = "zoom12", .back = "main1", .hints = {{2, "!bowl_hit1"}}, .puzzles = {pipe}},
    {.label = "zoom18", .back = "main1", .sets = "Clue1_Saw"},

    {.label = "main2"},
    {.label = "zoom2",  .back = "main2"},
    {.label = "zoom7",  .back = "main2", .hints = {{4, "Clue2_Saw !num2_Corrected"}}, .puzzles = {glassCabinet}},
    {.label = "zoom8",  .back = "main2", .hints = {{1, "!symbol_hit1"}}, .puzzles = {wainscotDoor}},
    {.label = "zoom9",  .back = "main2", .hints = {{5, "Clue3_Saw !num4_Corrected"}},
     .puzzles = {toyChest}},
    {.label = "zoom11", .back = "main2"},
    {.label = "zoom13", .back = "main2", .hints = {{3, "!water_hit1"}}, .puzzles = {pot}},
    {.label = "zoom14", .back = "main2", .hints = {{6, "Clue6_Saw !num5_Corrected"}},
     .puzzles = {seedBox}},
    {.label = "zoom19", .back = "main2", .sets = "Clue3_Saw"},

    {.label = "main3", .puzzles = {exitDoor}},
    {.label = "zoom4",  .back = "main3"},
    {.label = "zoom5",  .back = "main3"},
    {.label = "zoom6",  .back = "main3", .hints = {{8, "!coin_hit1 !coin_hit2 !coin_hit3 !coin_hit4"}},
     .puzzles = {balance}},
    {.label = "zoom15", .back = "main3"},
    {.label = "zoom16", .back = "main3"},
    {.label = "zoom17", .back = "main3", .hints = {{11, "!buttonsolved"}}, .puzzles = {buttonPanel}},
    {.label = "zoom20", .back = "main3", .sets = "Clue4_Saw"},
};

// clang-format on

} // namespace
} // namespace pellorin::level08

const pellorin::LevelDesign& pellorin::levelDesign() {
    static const LevelDesign design{
        .art = levelArt(),
        .settings = {.classSuffix = "8",
                     .firstRoomMarksSaved = false,
                     .tickMarksSaved = true,
                     .dialsWrap = true,
                     .solveDelay = 400ms,
                     .clockField = "timeText"},
        .items = level08::items,
        .scenes = level08::scenes,
    };
    return design;
}
