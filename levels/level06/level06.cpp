// Thornwick. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/level06/items.h"

namespace pellorin::level06 {
namespace {

// clang-format off

// The names under the pointer; each item is told apart by its picture.
const std::vector<ItemDesign> items{
    {.item = Axe, .taken = "axe", .name = "Axe"},
    {.item = Log, .taken = "weight1", .name = "Wood"},
    {.item = Map, .taken = "cluepaper", .view = "iner1", .usedUpWhen = "clockclue", .name = "Clue Paper"},
    {.item = SundialSheet, .taken = "clockclue", .view = "iner2", .usedUpWhen = "puzzlesolved14", .name = "Clue Paper"},
    {.item = Trophy, .taken = "tropy", .view = "iner3", .usedUpWhen = "purse", .name = "Trophy"},
    {.item = Purse, .taken = "purse", .view = "iner4", .usedUpWhen = "coin", .name = "Purse"},
    {.item = Coin, .taken = "coin", .name = "Coin"},
    {.item = PinkDiamond, .taken = "pinkdiamond", .name = "Diamond"},
    {.item = RedDiamond, .taken = "reddiamond", .name = "Diamond"},
    {.item = Lever, .taken = "lever", .name = "Lever"},
};

// The foot of the hill

// The axe cuts the oak, which leaves a log on the path and the way up to the gate.
const Puzzle fallenOak{"aanim.a1", {{
    .by = Drop{{Axe}}, .sets = "axe_hit", .offers = {{Log, "mc"}}}}};

// The map is rolled up in a bottle that the stream has left in the willow's roots.
const Puzzle bottle{"bottle", {{.by = Tap{}, .sets = "puzzlesolved1", .offers = {{Map, "mc"}}}}};

// The chapel

// The sun hand goes to the sun on the sundial sheet, the shadow hand to the stick's shadow: XII, X.
const Puzzle towerClock{"lock", {{
    .by = Dials{.answer = {1, 11}, .armedBy = "stick_hit", .wraps = true, .buttons = "s"},
    .sets = "puzzlesolved14", .offers = {{PinkDiamond, "mc"}}}}};

/// Opens the box of its close-up once its lock is solved, and offers what it holds.
Puzzle box(Flag unlocked, Flag opened, Item inside) {
    return {"box", {{.by = Arrival{unlocked}, .sets = opened, .offers = {{inside, "mc"}}}}};
}

// Lion, rose and tower, as the bridge's tablet has them.
const Puzzle redLock{"lock", {{
    .by = Dials{.answer = {1, 2, 3}, .armedBy = "puzzlesolved30"},
    .sets = "puzzlesolved23", .leadsTo = {"zoom35"}}}};

// The trophy, the purse and the coin

const Puzzle purse{"purse", {{.by = Tap{}, .sets = "puzzlesolved27", .offers = {{Coin, "mc"}}}}};

// The map and the sundial sheet

// Folded into the map's corner.
const Puzzle foldedSheet{"sheet", {{.by = Tap{}, .sets = "puzzlesolved10", .offers = {{SundialSheet, "mc"}}}}};

// A stick stood in the sundial's hole casts the shadow that the clock's long hand copies.
const Puzzle gnomon{"sanim", {{.by = Drop{{Stick}}, .sets = "stick_hit"}}};

const std::vector<SceneDesign> scenes{
    {.label = "main1"},
    {.label = "zoom1",  .back = "main1", .pickUps = {{Lever, "mc"}}},
    {.label = "zoom2",  .back = "main1", .hints = {{5, "!axe_hit"}}, .puzzles = {fallenOak}},
    {.label = "zoom53", .back = "main1", .sets = "puzzlesolved30"},
    {.label = "zoom54", .back = "main1", .puzzles = {bottle}},

    {.label = "main3",  .back = "main1"},
    {.label = "zoom5",  .back = "main3", .pickUps = {{Axe, "mc"}}},
    {.label = "zoom7",  .back = "main3", .hints = {{9, "stick_hit !puzzlesolved14"}}, .puzzles = {towerClock}},
    {.label = "zoom8",  .back = "main3", .pickUps = {{Trophy, "mc"}}},
    {.label = "zoom35", .back = "main3", .puzzles = {box("puzzlesolved23", "puzzlesolved24", RedDiamond)}},
    {.label = "zoom36", .back = "main3", .hints = {{13, "puzzlesolved30 !puzzlesolved23"}}, .puzzles = {redLock}},

    {.label = "iner1", .puzzles = {foldedSheet}},
    {.label = "iner2", .hints = {{22, "!stick_hit"}}, .puzzles = {gnomon}},
    {.label = "iner3", .pickUps = {{Purse, "mc"}}},
    {.label = "iner4", .puzzles = {purse}},
};

// clang-format on

} // namespace
} // namespace pellorin::level06

const pellorin::LevelDesign& pellorin::levelDesign() {
    static const LevelDesign design{
        .art = levelArt(),
        .settings = {.classSuffix = "6",
                     .firstRoomMarksSaved = false,
                     .dialPrefix = "n",
                     .offerClip = "mc"},
        .items = level06::items,
        .scenes = level06::scenes,
    };
    return design;
}
