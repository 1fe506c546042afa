// Thornwick. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/scene.h"
#include "levels/level06/items.h"

namespace pellorin::level06 {
namespace {

// clang-format off

// The names under the pointer. All eight diamonds share theirs: each is told apart by its cut.
const std::vector<ItemDesign> items{
    {.item = Axe, .taken = "axe", .name = "Axe"},
    {.item = Log, .taken = "weight1", .name = "Wood"},
    {.item = YellowDiamond, .taken = "yellowdiamond", .name = "Diamond"},
    {.item = Map, .taken = "cluepaper", .view = "iner1", .name = "Clue Paper"},
    {.item = PinkDiamond, .taken = "pinkdiamond", .name = "Diamond"},
    {.item = Trophy, .taken = "tropy", .view = "iner3", .usedUpWhen = "purse", .name = "Trophy"},
    {.item = GreenDiamond, .taken = "greendiamond", .name = "Diamond"},
    {.item = LightBlueDiamond, .taken = "lbluediamond", .name = "Diamond"},
    {.item = Binocular, .taken = "binocular", .name = "Binocular"},
    {.item = Arrow, .taken = "arrow1", .name = "Arrow"},
    {.item = Bow, .taken = "bow", .name = "Bow"},
    {.item = Bag, .taken = "blackbag", .view = "iner5", .usedUpWhen = "orangediamond whitediamond", .name = "Bag"},
    {.item = RedDiamond, .taken = "reddiamond", .name = "Diamond"},
    {.item = Lever, .taken = "lever", .name = "Lever"},
    {.item = Crown, .taken = "crown", .name = "Crown"},
    {.item = WhiteDiamond, .taken = "whitediamond", .name = "Diamond"},
    {.item = Coin, .taken = "coin", .name = "Coin"},
    {.item = OrangeDiamond, .taken = "orangediamond", .name = "Diamond"},
    {.item = BlueDiamond, .taken = "bluediamond", .name = "Diamond"},
    {.item = Stick, .taken = "stick", .name = "Stick"},
    {.item = SundialSheet, .taken = "clockclue", .view = "iner2", .usedUpWhen = "puzzlesolved14", .name = "Clue Paper"},
    {.item = Purse, .taken = "purse", .view = "iner4", .usedUpWhen = "coin", .name = "Purse"},
};

/// A lock whose box is shown opening in the close-up beyond it; seen again, it forwards there.
Puzzle forwardingLock(std::vector<int> answer, Condition clue, Flag solved, std::string_view boxScene) {
    return {"lock", {{.by = Dials{.answer = std::move(answer), .armedBy = clue},
                      .sets = solved, .leadsTo = {boxScene}}}};
}

/// Opens the box of its close-up once its lock is solved, and offers what it holds.
Puzzle box(Flag unlocked, Flag opened, Item inside) {
    return {"box", {{.by = Arrival{unlocked}, .sets = opened, .offers = {{inside, "mc"}}}}};
}

// The foot of the hill

// The axe cuts the oak, which leaves a log on the path and the way up to the gate.
const Puzzle fallenOak{"aanim.a1", {{.by = Drop{{Axe}}, .sets = "axe_hit", .offers = {{Log, "mc"}}}}};

// The map is rolled up in a bottle that the stream has left in the willow's roots.
const Puzzle bottle{"bottle", {{.by = Tap{}, .sets = "puzzlesolved1", .offers = {{Map, "mc"}}}}};

// The chapel

// The sun hand goes to the sun on the sundial sheet, the shadow hand to the stick's shadow: XII, X.
const Puzzle towerClock{"lock", {{
    .by = Dials{.answer = {1, 11}, .armedBy = "stick_hit", .wraps = true, .buttons = "s"},
    .sets = "puzzlesolved14", .offers = {{PinkDiamond, "mc"}}}}};

// Oak, acorn, ivy and holly, by the dots on the toll box's card.
const Puzzle greenLock = forwardingLock({1, 2, 3, 4}, "puzzlesolved28", "puzzlesolved15", "zoom13");

// Lion, rose and tower, as the bridge's tablet has them.
const Puzzle redLock = forwardingLock({1, 2, 3}, "puzzlesolved30", "puzzlesolved23", "zoom35");

// The courtyard

// The coin goes in and a button comes up; pressed, it opens the lid on the card.
const Puzzle tollBox{"canim.c1", {
    {.by = Drop{{Coin}, "hit"}, .sets = "coin_hit", .rest = 6},
    {.by = Tap{"btn"}, .sets = "puzzlesolved28", .rest = 10, .then = [](Scene& scene) { scene.play().goTo("zoom12"); }}}};

// The log in the basket lifts the bucket; seen again, the well shows the bucket up.
const Puzzle well{"wanim.w1", {{.by = Drop{{Log}}, .sets = "weight_hit", .leadsTo = {"zoom4"}}}};
const Puzzle bucket{"bucket", {{.by = Arrival{}, .reveals = "weight_hit", .offers = {{YellowDiamond, "mc"}}}}};

// X, X and III, as the shields over the gatehouse arch have them.
const Puzzle lightBlueLock = forwardingLock({10, 10, 3}, "puzzlesolved29", "puzzlesolved17", "zoom16");

// Sun, moon, star, star and crown, as the far tower flies them.
const Puzzle arrowLock = forwardingLock({1, 2, 3, 3, 4}, "binocular_hit", "puzzlesolved20", "zoom28");

// The arrows in each of the butts' targets: 6 in the round one, 2 in the shield, 9 in the stag.
const Puzzle armouryChest{"lock", {{
    .by = Dials{.answer = {6, 2, 9}}, .sets = "puzzlesolved22",
    .offers = {{Bow, "bo1"}, {BlueDiamond, "b1"}}}}};

// The lever goes into the winch's socket, and its four levers are pulled in turn; the run drops the
// banners that the crown lock copies. Only the lever is stored: seen again, the winch has run.
const Puzzle winch{"lanim.l1", {
    {.by = Drop{{Lever}}, .sets = "lever_hit", .rest = 10},
    {.by = Tap{"l1"}, .doneWhen = "lever_hit", .rest = 24},
    {.by = Tap{"l2"}, .doneWhen = "lever_hit", .rest = 38},
    {.by = Tap{"l3"}, .doneWhen = "lever_hit", .rest = 58},
    {.by = Tap{"l4"}, .doneWhen = "lever_hit", .reveals = "puzzlesolved5"}}};

// The banners' crowns: 4 on the swallow-tail, 2 on the pointed one, 1 on the square, 3 on the round.
const Puzzle crownLock{"lock", {{
    .by = Dials{.answer = {4, 2, 1, 3}, .armedBy = "puzzlesolved5"}, .sets = "puzzlesolved25",
    .offers = {{Crown, "mc"}}}}};

// Each diamond goes to the socket of its cut, wherever on the plinth it is let go.
const Puzzle plinth{"danim.d1", {{
    .by = Sockets{{{"g1", "diamond_hit1", {GreenDiamond}}, {"lb1", "diamond_hit2", {LightBlueDiamond}},
                   {"o1", "diamond_hit3", {OrangeDiamond}}, {"b1", "diamond_hit4", {BlueDiamond}},
                   {"w1", "diamond_hit5", {WhiteDiamond}}, {"r1", "diamond_hit6", {RedDiamond}},
                   {"y1", "diamond_hit7", {YellowDiamond}}, {"p1", "diamond_hit8", {PinkDiamond}}}},
    .sets = "puzzlesolved6", .then = [](Scene& scene) { scene.play().goTo("zoom44"); }}}};

// The crown on its cushion wakes the keep; seen again, the cushion goes on with the waking.
const Puzzle cushion{"canim.c1", {{.by = Drop{{Crown}, "hit"}, .sets = "crown_hit", .leadsTo = {"zoom46"}}}};

// Opens once, and shows the way into the orchard from then on.
const Puzzle orchardDoor{"door", {{.by = Tap{}, .sets = "puzzlesolved19", .then = [](Scene& scene) { scene.play().goTo("main4"); }}}};

// The orchard

// Seen again, the lookout keeps the binocular in its mount, a way to look through it once more.
const Puzzle lookout{"banim", {{.by = Drop{{Binocular}}, .sets = "binocular_hit",
                               .then = [](Scene& scene) { scene.play().goTo("zoom26"); }}}};
const Puzzle farTower{"view", {{.by = Arrival{"binocular_hit"}, .sets = "puzzlesolved3"}}};

// The bow goes on its rest, then the arrow, whose shot cuts the bag's cord; seen again, the stand
// follows the shot to where the bag fell.
const Puzzle bowStand{"banim", {
    {.by = Drop{{Bow}}, .sets = "bow_hit", .rest = 11},
    {.by = Drop{{Arrow}, "hit"}, .sets = "arrow_hit", .leadsTo = {"zoom32"}}}};
const Puzzle shot{"shot", {{.by = Arrival{"arrow_hit"}, .sets = "puzzlesolved4", .leadsTo = {"zoom33"}}}};

const Puzzle bag{"bag", {{.by = Tap{}, .sets = "puzzlesolved12",
                          .offers = {{OrangeDiamond, "o1"}, {WhiteDiamond, "w1"}}}}};

/// A stage of the waking keep, which plays by itself and goes on to the next.
Puzzle wakingStage(Flag played, std::string_view next) {
    return {"stage", {{.by = Arrival{"crown_hit"}, .sets = played, .leadsTo = {next}}}};
}
const Puzzle treasureHall{"stage", {{.by = Arrival{"crown_hit"},
                                     .then = [](Scene& scene) { scene.play().finish(0s); }}}};

// The map and the sundial sheet

// Folded into the map's corner.
const Puzzle foldedSheet{"sheet", {{.by = Tap{}, .sets = "puzzlesolved10", .offers = {{SundialSheet, "mc"}}}}};

// A stick stood in the sundial's hole casts the shadow that the clock's long hand copies.
const Puzzle gnomon{"sanim", {{.by = Drop{{Stick}}, .sets = "stick_hit"}}};

const Puzzle purse{"purse", {{.by = Tap{}, .sets = "puzzlesolved27", .offers = {{Coin, "mc"}}}}};

const std::vector<SceneDesign> scenes{
    {.label = "main1"},
    {.label = "zoom1",  .back = "main1", .pickUps = {{Lever, "mc"}}},
    {.label = "zoom2",  .back = "main1", .hints = {{5, "!axe_hit"}}, .puzzles = {fallenOak}},
    {.label = "zoom53", .back = "main1", .sets = "puzzlesolved30"},
    {.label = "zoom54", .back = "main1", .puzzles = {bottle}},

    {.label = "main2", .puzzles = {orchardDoor}},
    {.label = "zoom3",  .back = "main2", .hints = {{6, "!weight_hit"}}, .puzzles = {well}},
    {.label = "zoom4",  .back = "main2", .puzzles = {bucket}},
    {.label = "zoom11", .back = "main2", .hints = {{1, "!coin_hit"}}, .puzzles = {tollBox}},
    {.label = "zoom12", .back = "main2"},
    {.label = "zoom15", .back = "main2", .pickUps = {{Binocular, "mc"}}},
    {.label = "zoom16", .back = "main2", .puzzles = {box("puzzlesolved17", "puzzlesolved18", LightBlueDiamond)}},
    {.label = "zoom17", .back = "main2", .hints = {{10, "puzzlesolved29 !puzzlesolved17"}}, .puzzles = {lightBlueLock}},
    {.label = "zoom18", .back = "main2", .sets = "puzzlesolved29"},
    {.label = "zoom23", .back = "main2"},
    {.label = "zoom28", .back = "main2", .puzzles = {box("puzzlesolved20", "puzzlesolved21", Arrow)}},
    {.label = "zoom29", .back = "main2", .hints = {{11, "binocular_hit !puzzlesolved20"}}, .puzzles = {arrowLock}},
    {.label = "zoom30", .back = "main2", .hints = {{23, "!puzzlesolved22"}}, .puzzles = {armouryChest}},
    {.label = "zoom39", .back = "main2", .hints = {{3, "!puzzlesolved5"}}, .puzzles = {winch}},
    {.label = "zoom41", .back = "main2", .hints = {{14, "puzzlesolved5 !puzzlesolved25"}}, .puzzles = {crownLock}},
    {.label = "zoom43", .back = "main2",
     .hints = {{21, "!diamond_hit1|!diamond_hit2|!diamond_hit3|!diamond_hit4|!diamond_hit5|!diamond_hit6|!diamond_hit7|!diamond_hit8"}},
     .puzzles = {plinth}},
    {.label = "zoom44", .back = "main2", .hints = {{4, "!crown_hit"}}, .puzzles = {cushion}},

    {.label = "main3",  .back = "main1"},
    {.label = "zoom5",  .back = "main3", .pickUps = {{Axe, "mc"}}},
    {.label = "zoom7",  .back = "main3", .hints = {{9, "stick_hit !puzzlesolved14"}}, .puzzles = {towerClock}},
    {.label = "zoom8",  .back = "main3", .pickUps = {{Trophy, "mc"}}},
    {.label = "zoom13", .back = "main3", .puzzles = {box("puzzlesolved15", "puzzlesolved16", GreenDiamond)}},
    {.label = "zoom14", .back = "main3", .hints = {{8, "puzzlesolved28 !puzzlesolved15"}}, .puzzles = {greenLock}},
    {.label = "zoom35", .back = "main3", .puzzles = {box("puzzlesolved23", "puzzlesolved24", RedDiamond)}},
    {.label = "zoom36", .back = "main3", .hints = {{13, "puzzlesolved30 !puzzlesolved23"}}, .puzzles = {redLock}},

    {.label = "main4",  .back = "main2"},
    {.label = "zoom19", .back = "main4", .pickUps = {{Stick, "mc"}}},
    {.label = "zoom25", .back = "main4"},
    {.label = "zoom24", .back = "main4", .hints = {{12, "!binocular_hit"}}, .puzzles = {lookout}},
    {.label = "zoom26", .back = "main4", .puzzles = {farTower}},
    {.label = "zoom31", .back = "main4", .hints = {{2, "!arrow_hit"}}, .puzzles = {bowStand}},
    {.label = "zoom32", .back = "main4", .puzzles = {shot}},
    {.label = "zoom33", .back = "main4", .pickUps = {{Bag, "mc"}}},
    {.label = "zoom46", .back = "main4", .puzzles = {wakingStage("puzzlesolved7", "zoom47")}},
    {.label = "zoom47", .back = "main4", .puzzles = {wakingStage("puzzlesolved8", "zoom48")}},
    {.label = "zoom48", .back = "main4", .puzzles = {wakingStage("puzzlesolved9", "zoom49")}},
    {.label = "zoom49", .back = "main4", .puzzles = {treasureHall}},

    {.label = "iner1", .puzzles = {foldedSheet}},
    {.label = "iner2", .hints = {{22, "!stick_hit"}}, .puzzles = {gnomon}},
    {.label = "iner3", .pickUps = {{Purse, "mc"}}},
    {.label = "iner4", .puzzles = {purse}},
    {.label = "iner5", .puzzles = {bag}},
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
