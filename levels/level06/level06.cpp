// Thornwick. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/level06/items.h"

namespace pellorin::level06 {
namespace {

// clang-format off

// The names under the pointer; each item is told apart by its picture.
const std::vector<ItemDesign> items{
    {.item = Log, .taken = "weight1", .name = "Wood"},
    {.item = Map, .taken = "cluepaper", .view = "iner1", .usedUpWhen = "clockclue", .name = "Clue Paper"},
    {.item = SundialSheet, .taken = "clockclue", .view = "iner2", .name = "Clue Paper"},
    {.item = Lever, .taken = "lever", .name = "Lever"},
};

// The foot of the hill

// The axe cuts the oak, which leaves a log on the path and the way up to the gate.
const Puzzle fallenOak{"aanim.a1", {{
    .by = Drop{{Axe}}, .sets = "axe_hit", .offers = {{Log, "mc"}}}}};

// The map is rolled up in a bottle that the stream has left in the willow's roots.
const Puzzle bottle{"bottle", {{.by = Tap{}, .sets = "puzzlesolved1", .offers = {{Map, "mc"}}}}};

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

    {.label = "iner1", .puzzles = {foldedSheet}},
    {.label = "iner2", .hints = {{22, "!stick_hit"}}, .puzzles = {gnomon}},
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
