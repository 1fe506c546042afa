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
    {ButtonOne, "button_taken1", {}, {}, "Button"},
    {CrownCoin, "coin_taken1",   {}, {}, "Coin"},
    {ShipCoin,  "coin_taken2",   {}, {}, "Coin"},
    {OwlCoin,   "coin_taken3",   {}, {}, "Coin"},
    {BellCoin,  "coin_taken4",   {}, {}, "Coin"},
    {Sun,       "symbol_taken1", {}, {}, "Symbol"},
    {ButtonTwo, "button_taken2", {}, {}, "Button"},
    {Tap,       "tap_taken1",    {}, {}, "Tap"},
    {Bowl,      "bowl_taken1",   {}, {}, "Bowl"},
    {Water,     "water_taken1",  {}, {}, "Water"},
    {ButtonThree, "button_taken3", {}, {}, "Button"},
    {ButtonFour,  "button_taken4", {}, {}, "Button"},
};

/// A dial lock whose dials stay shuttered until its clue has been seen.
Puzzle shutteredLock(std::vector<int> answer, Flag clue, Flag opened, std::vector<Offer> inside) {
    return {"lock", {{.by = Dials{.answer = std::move(answer), .armedBy = clue},
                      .sets = opened, .offers = std::move(inside)}}};
}

// Each holder fills as its pieces are found, and opens its clue once it is full.
const Collection candles{.counter = "candle", .count = "candleCount", .complete = "candle_takenfinish",
    .pieces = {"candle_taken1", "candle_taken2", "candle_taken3", "candle_taken4", "candle_taken5"}};
const Collection dollKeys{.counter = "doll", .count = "dollkeyCount", .complete = "dollkey_takenfinish",
    .pieces = {"dollkey_taken1", "dollkey_taken2", "dollkey_taken3", "dollkey_taken4"}};
const Collection notes{.counter = "guitar", .count = "musicCount", .complete = "music_takenfinish",
    .pieces = {"music_taken1", "music_taken2", "music_taken3", "music_taken4"}, .bySockets = true};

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

/// The sun opens the shutter over three strips, which make the owl over the door at face 5.
const Puzzle wainscotDoor{"door", {
    {.by = Drop{{Sun}}, .sets = "symbol_hit1", .rest = 9},
    {.by = Dials{.answer = {5, 5, 5}, .prefix = "S", .buttons = "N"}, .sets = "num3_Corrected",
     .from = 10, .offers = {ButtonTwo}}}};

// The pips are those under each key bow on the doll's apron.
const Puzzle toyChest = shutteredLock({4, 3, 5, 2}, "Clue3_Saw", "num4_Corrected", {Tap});

/// Watered, it flowers; the petals tell the seed box's numbers.
const Puzzle pot{"pot", {{.by = Drop{{Water}}, .sets = "water_hit1", .reveals = "Clue6_Saw"}}};

// The numerals count the petals of the flowers, from left to right.
const Puzzle seedBox = shutteredLock({4, 3, 5, 2}, "Clue6_Saw", "num5_Corrected", {ButtonThree});

// The music room

/// Each coin goes into the pan with its stamp; with all four in, the balance settles and shows its tags.
const Puzzle balance{"waight", {{
    .by = Sockets{.places = {{"i1", "coin_hit1", {CrownCoin}}, {"i2", "coin_hit2", {ShipCoin}},
                             {"i3", "coin_hit3", {OwlCoin}}, {"i4", "coin_hit4", {BellCoin}}},
                  .delay = 1500ms},
    .sets = "Clue2_Saw"}}};

// The beads go on the frets that the guitar's rings show, string by string; inside is the tune.
const Puzzle musicBox{"musicBox", {{
    .by = Dials{.answer = {8, 6, 1}, .armedBy = "Clue4_Saw", .prefix = "S", .buttons = "N"},
    .sets = "num6_Corrected", .reveals = "Clue5_Saw"}}};

// The chimes are struck as the music box's tune has their stamps.
const Puzzle chimes{"chimes", {{
    .by = Presses{.buttonCount = 5, .answer = {5, 2, 1, 3, 4}, .armedBy = "Clue5_Saw",
                  .shows = Presses::Shows::Progress},
    .sets = "puzzlesolved1", .offers = {ButtonFour}}}};

/// Four buttons, each in the socket with its dots; then pressed along the dotted line.
const Puzzle buttonPanel{"door", {
    {.by = Sockets{{{"i1", "button_hit1", {ButtonOne}}, {"i2", "button_hit2", {ButtonTwo}},
                    {"i3", "button_hit3", {ButtonThree}}, {"i4", "button_hit4", {ButtonFour}}}},
     .sets = "buttonsolved", .rest = 6},
    {.by = Presses{.buttonCount = 4, .answer = {1, 2, 3, 4}}, .sets = "puzzlesolved2", .from = 7,
     .leadsTo = {"main3"}}}};

/// Lit once the panel is full; it opens once the panel is solved, and the level ends.
const Puzzle exitDoor{"exit", {
    {.by = Arrival{"buttonsolved"}, .doneWhen = "buttonsolved", .rest = 2},
    {.by = Arrival{"puzzlesolved2"}, .from = 3,
     .then = [](Scene& scene) { scene.play().finish(0s); }}}};

const std::vector<SceneDesign> scenes{
    {.label = "main1",
     .pieces = {{"candle1", &candles, 1}, {"candle2", &candles, 2}, {"candle3", &candles, 3},
                {"candle4", &candles, 4}, {"candle5", &candles, 5}}},
    {.label = "zoom1",  .back = "main1", .hints = {{7, "Clue1_Saw !num1_Corrected"}}, .puzzles = {wallSafe}},
    {.label = "zoom3",  .back = "main1", .covers = {{"box", "open1", {CrownCoin}}}},
    {.label = "zoom12", .back = "main1", .hints = {{2, "!bowl_hit1"}}, .puzzles = {pipe}},
    {.label = "zoom18", .back = "main1", .sets = "Clue1_Saw"},

    {.label = "main2",
     .pieces = {{"key1", &dollKeys, 1}, {"key2", &dollKeys, 2}, {"key3", &dollKeys, 3},
                {"key4", &dollKeys, 4}}},
    {.label = "zoom2",  .back = "main2", .covers = {{"drawer", "open2", {ShipCoin}}}},
    {.label = "zoom7",  .back = "main2", .hints = {{4, "Clue2_Saw !num2_Corrected"}}, .puzzles = {glassCabinet}},
    {.label = "zoom8",  .back = "main2", .hints = {{1, "!symbol_hit1"}}, .puzzles = {wainscotDoor}},
    {.label = "zoom9",  .back = "main2", .hints = {{5, "Clue3_Saw !num4_Corrected"}}, .puzzles = {toyChest}},
    {.label = "zoom11", .back = "main2", .covers = {{"tin", "open3", {OwlCoin}}}},
    {.label = "zoom13", .back = "main2", .hints = {{3, "!water_hit1"}}, .puzzles = {pot}},
    {.label = "zoom14", .back = "main2", .hints = {{6, "Clue6_Saw !num5_Corrected"}}, .puzzles = {seedBox}},
    {.label = "zoom19", .back = "main2", .sets = "Clue3_Saw"},

    {.label = "main3", .puzzles = {exitDoor},
     .pieces = {{"note1", &notes, 1}, {"note2", &notes, 2}, {"note3", &notes, 3}, {"note4", &notes, 4}}},
    {.label = "zoom4",  .back = "main3", .covers = {{"cabinet", "open4", {BellCoin}}}},
    {.label = "zoom5",  .back = "main3", .covers = {{"trunk", "open5", {Bowl}}}},
    {.label = "zoom6",  .back = "main3", .hints = {{8, "!coin_hit1 !coin_hit2 !coin_hit3 !coin_hit4"}},
     .puzzles = {balance}},
    {.label = "zoom15", .back = "main3", .hints = {{9, "Clue4_Saw !num6_Corrected"}}, .puzzles = {musicBox}},
    {.label = "zoom16", .back = "main3", .hints = {{10, "Clue5_Saw !puzzlesolved1"}}, .puzzles = {chimes}},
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
                     .playButton = "playbtn1",
                     .clockField = "timeText"},
        .items = level08::items,
        .scenes = level08::scenes,
    };
    return design;
}
