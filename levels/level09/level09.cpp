// Sugarplum Lane. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/scene.h"
#include "levels/level09/figures.h"
#include "levels/level09/items.h"

namespace pellorin::level09 {
namespace {

// clang-format off

const std::vector<ItemDesign> items{
    {StarBiscuit, "bis_taken1"}, {HeartBiscuit, "bis_taken2"},
    {MoonBiscuit, "bis_taken3"}, {TreeBiscuit, "bis_taken4"},
    {Wafer1, "bis_taken5"}, {Wafer2, "bis_taken6"}, {Wafer3, "bis_taken7"}, {Wafer4, "bis_taken8"},
    {RedChocolate, "choclate_taken1"}, {GoldChocolate, "choclate_taken2"},
    {Token1, "coin_taken1"}, {Token2, "coin_taken2"}, {Token3, "coin_taken3"},
    {Token4, "coin_taken4"}, {Token5, "coin_taken5"},
    {Handle1, "handle_taken1"}, {Handle2, "handle_taken2"}, {Handle3, "handle_taken3"},
    {Handle4, "handle_taken4"}, {Handle5, "handle_taken5"}, {Handle6, "handle_taken6"},
    {Cone, "cone_taken2"}, {IceCream, "cone_taken3"}, {Wheel, "wheel_taken1"},
    {PinkLollipop, "pop_taken1"}, {GreenLollipop, "pop_taken2"},
    {Spoon, "stick_taken2"}, {Cupcake, "cup_taken2"},

    {.item = PipingBag, .taken = "cone_taken1", .usedUpWhen = "cone_hit1 cone_hit2 cone_hit3 cone_hit4"},
    {.item = Rod, .taken = "stick_taken1", .usedUpWhen = "stick_hit1 stick_hit2"},
    {.item = OrderSlip, .taken = "paper_taken1", .view = "iner1", .usedUpWhen = "puzzlesolved11"},
    {.item = Cup, .taken = "cup_taken1", .view = "iner2", .usedUpWhen = "cup_taken2"},
};

// Things that serve alike
const std::vector<Item> wafers{Wafer1, Wafer2, Wafer3, Wafer4};
// Either chocolate fits either head, so choclate_hit1 and choclate_hit2 tell which heads are
// filled, not which chocolate went where.
const std::vector<Item> chocolates{RedChocolate, GoldChocolate};
// Five tokens for the five coin steps of the ice-cream machine, with none to spare. Token3 has to
// be freed with the rod first, so the machine can't be paid in full before that.
const std::vector<Item> tokens{Token1, Token2, Token3, Token4, Token5};
// As many handles as there are parasol sockets. Whichever handle goes into a3, it is handle_hit3
// that is set: the flags record sockets, not handles.
const std::vector<Item> handles{Handle1, Handle2, Handle3, Handle4, Handle5, Handle6};
// The first one given goes into the right hand and the second into the left, whatever their
// colours, so pop_hit1 and pop_hit2 don't tell which lollipop a hand holds.
const std::vector<Item> lollipops{PinkLollipop, GreenLollipop};

/// Opens at a tap, and stays open.
Puzzle opening(std::string_view clip, Flag open, std::vector<Offer> inside = {}) {
    // The three street doors leave `inside` empty, so their taps yield nothing to pick up. Each
    // caller has to bring a flag of its own: two clips that shared one would count as open
    // together.
    return {clip, {{.by = Tap{"mc"}, .sets = open, .offers = std::move(inside)}}};
}

// The bakery

const Puzzle biscuitDrawer{"draw1", {{
    .by = Sockets{{{"b1", "bis_hit1", {StarBiscuit}}, {"b2", "bis_hit2", {HeartBiscuit}},
                   {"b3", "bis_hit3", {MoonBiscuit}}, {"b4", "bis_hit4", {TreeBiscuit}}}},
    .sets = "puzzlesolved1", .offers = {RedChocolate}}}};

// The wheel comes from no pick-up or offer in the scenes table. It is named in scriptItems
// instead, as a script has to hand it over before this drawer can open.
const Puzzle ovenDrawer{"draw2", {{
    .by = Drop{{Wheel}, "hit"}, .sets = "wheel_hit1", .from = 11, .locksInput = false,
    .offers = {PinkLollipop}}}};

// The ice-cream parlour

/// Cream, then a wafer; the scale under the glass then shows its digit.
Puzzle sundae(std::string_view clip, Flag piped, Flag topped) {
    // The bag is lent because four sundaes need it; it is used up once cone_hit1 to cone_hit4 are
    // all set. The wafer is given for good, and any of the four will do. The `topped` flags of the
    // four sundaes make up the tally puzzlesolved2, which arms the fruit lock, so a sundae with
    // cream alone doesn't count.
    return {clip, {{.by = Drop{.items = {PipingBag}, .lent = true}, .sets = piped, .rest = 30},
                   {.by = Drop{wafers}, .sets = topped}}};
}

// The digits are those of the sundaes' scales, fruit by fruit.
const Puzzle fruitLock{"fruitLock", {{
    .by = Dials{.answer = {8, 10, 8, 9}, .armedBy = "puzzlesolved2", .delay = 400ms},
    .sets = "puzzlesolved3", .offers = {GoldChocolate}}}};

// The eyes look where those of the chocolate heads do.
const Puzzle eyeLock{"eyeLock", {{
    .by = Dials{.answer = {4, 3, 1, 2}, .armedBy = "choclate_hit1 choclate_hit2"},
    .sets = "puzzlesolved4", .then = [](Scene& scene) { scene.play().goTo("zoom15"); }}}};

// There is no flag of its own here: the step waits for puzzlesolved4, which the eye lock in zoom16
// sets just before it sends the player to zoom15. The arrival there then reveals the clue and
// offers the order slip.
const Puzzle cabinet{"cabinet", {{
    .by = Arrival{"puzzlesolved4"}, .reveals = "clue1_saw", .offers = {OrderSlip}}}};

// The treats are those on the order slip, by their dots.
const Puzzle hatBoxLock{"hatBoxLock", {{
    .by = Dials{.answer = {4, 4, 4, 3}, .armedBy = "clue3_saw"},
    .sets = "puzzlesolved11", .offers = {Cup}}}};

// The rod is lent here and at the hatch, in either order, and is used up when both have had it.
// Used here first, it sets stick_hit2 and stays in hand, since stick_hit1 is still missing.
const Puzzle stuckToken{"coin", {{
    .by = Drop{.items = {Rod}, .lent = true}, .sets = "stick_hit2", .offers = {Token3}}}};

// The steps go in order, and their flags count the tokens rather than name them. Say Token4,
// Token1 and Token5 have gone in: coin_hit3 is set, the clip rests at frame 76, and the fourth
// step waits for one more. The cone's step comes last, so it has to wait for coin_hit5. If the
// clip's timeline changes, these rests must change with it.
const Puzzle iceCreamMachine{"icecream", {
    {.by = Drop{tokens, "hit"}, .sets = "coin_hit1", .rest = 26},
    {.by = Drop{tokens, "hit"}, .sets = "coin_hit2", .rest = 52},
    {.by = Drop{tokens, "hit"}, .sets = "coin_hit3", .rest = 76},
    {.by = Drop{tokens, "hit"}, .sets = "coin_hit4", .rest = 100},
    {.by = Drop{tokens, "hit"}, .sets = "coin_hit5", .rest = 128},
    {.by = Drop{{Cone}}, .sets = "cone_hit5", .offers = {IceCream}}}};

// The sockets can be filled in any order. The puzzle ends by setting clue2_saw rather than a flag
// for something solved, because the open parasols are themselves the clue: that flag is what arms
// the casket lock.
const Puzzle parasols{"amberla", {{
    .by = Sockets{{{"a1", "handle_hit1", handles}, {"a2", "handle_hit2", handles},
                   {"a3", "handle_hit3", handles}, {"a4", "handle_hit4", handles},
                   {"a5", "handle_hit5", handles}, {"a6", "handle_hit6", handles}}},
    .sets = "clue2_saw"}}};

// The chocolate shop

const Puzzle hatch{"handle", {{
    .by = Drop{.items = {Rod}, .lent = true}, .sets = "stick_hit1", .from = 31,
    .leadsTo = {"zoom37", "!bis_taken8"}}}};

// The heads are two puzzles, not two steps of one, so that either can be filled first.
const Puzzle bear{"head1", {{.by = Drop{chocolates}, .sets = "choclate_hit1"}}};
// The eye lock needs the flags of both heads, and so both chocolates: the red one from the biscuit
// drawer and the gold one from the fruit lock.
const Puzzle rabbit{"head2", {{.by = Drop{chocolates}, .sets = "choclate_hit2"}}};

// The treats are those on the open parasols, from left to right.
const Puzzle casketLock{"casketLock", {{
    .by = Dials{.answer = {3, 5, 4, 6, 1, 2}, .armedBy = "clue2_saw", .delay = 400ms},
    .sets = "puzzlesolved8", .offers = {GreenLollipop}}}};

// The cup, and the drummer in the garden

const Puzzle cup{"cup", {
    {.by = Tap{"mc"}, .sets = "open10", .rest = 25},
    {.by = Drop{{Spoon}}, .sets = "stick_hit3", .offers = {Cupcake}}}};

// The first four steps follow one another: cupcake, tap, right hand, left hand. The tap and both
// lollipops rest at frame 3, so the lollipops don't move the figure on. The second one sends the
// player to main1 after 300ms, where watchDrummer takes over.
const Puzzle drummer{"toy", {
    {.by = Drop{{Cupcake}, "hit"}, .sets = "cup_hit1", .rest = 2},
    {.by = Tap{"mc"}, .sets = "open9", .rest = 3},
    {.by = Drop{lollipops, "rhand"}, .sets = "pop_hit1", .rest = 3},
    {.by = Drop{lollipops, "lhand"}, .sets = "pop_hit2", .rest = 3,
     .then = [](Scene& scene) { scene.play().goToLater(300ms, "main1"); }},
    // For a game that was stored before it got to the street.
    {.by = Arrival{"pop_hit2"}, .then = [](Scene& scene) { scene.play().finish(0s); }}}};

using enum Hint::Refresh;

// Flags join the rows together. Hint 3 in zoom13, for one, holds from puzzlesolved2, when the last
// sundae is topped, until puzzlesolved3, when the fruit lock opens. A zoom's .back is the view it
// returns to, which for zoom16 is zoom15 with its cabinet and not the parlour. The iner rows have
// no .back: they are the views that the order slip and the cup name in `items`. holdLollipops is
// overloaded, and the type of .script picks the one that takes just a scene.
const std::vector<SceneDesign> scenes{
    {.label = "main1",
     .puzzles = {opening("bakeryDoor", "open11"), opening("parlourDoor", "open12"),
                 opening("chocolateDoor", "open13")},
     .script = watchDrummer},

    {.label = "main2"},
    {.label = "zoom1",  .back = "main2", .puzzles = {opening("house", "open1", {StarBiscuit})}},
    {.label = "zoom4",  .back = "main2", .pickUps = {TreeBiscuit}},
    {.label = "zoom5",  .back = "main2", .hints = {{11, "!bis_hit4"}}, .puzzles = {biscuitDrawer}},
    {.label = "zoom7",  .back = "main2", .pickUps = {Rod}},
    {.label = "zoom10", .back = "main2", .puzzles = {opening("clock", "open5", {Token2})}},
    {.label = "zoom20", .back = "main2", .hints = {{13, "!wheel_hit1", Never}}, .puzzles = {ovenDrawer}},
    {.label = "zoom24", .back = "main2", .pickUps = {PipingBag}},
    {.label = "zoom30", .back = "main2", .pickUps = {Handle1}},
    {.label = "zoom31", .back = "main2", .puzzles = {opening("bin", "open4", {Wafer3})}},

    {.label = "main3"},
    {.label = "zoom2",  .back = "main3", .pickUps = {Spoon}},
    {.label = "zoom9",  .back = "main3", .puzzles = {opening("till", "open2", {HeartBiscuit})}},
    {.label = "zoom12", .back = "main3", .hints = {{2, "!bis_hit8", AtRest}},
     .puzzles = {sundae("biscute1", "cone_hit1", "bis_hit5"), sundae("biscute2", "cone_hit2", "bis_hit6"),
                 sundae("biscute3", "cone_hit3", "bis_hit7"), sundae("biscute4", "cone_hit4", "bis_hit8")}},
    {.label = "zoom13", .back = "main3", .hints = {{3, "puzzlesolved2 !puzzlesolved3"}}, .puzzles = {fruitLock}},
    {.label = "zoom15", .back = "main3", .puzzles = {cabinet}},
    {.label = "zoom16", .back = "zoom15", .hints = {{5, "choclate_hit1 choclate_hit2 !puzzlesolved4"}},
     .puzzles = {eyeLock}},
    {.label = "zoom18", .back = "main3", .hints = {{6, "clue3_saw !puzzlesolved11"}}, .puzzles = {hatBoxLock}},
    {.label = "zoom23", .back = "main3", .hints = {{7, "!stick_hit2"}}, .puzzles = {stuckToken}},
    {.label = "zoom26", .back = "main3", .pickUps = {Token1}},
    {.label = "zoom27", .back = "main3", .hints = {{8, "!cone_hit5", AtRest}}, .puzzles = {iceCreamMachine}},
    {.label = "zoom32", .back = "main3", .puzzles = {opening("churn", "open6", {Handle2})}},
    {.label = "zoom34", .back = "main3", .hints = {{9, "!handle_hit6"}}, .puzzles = {parasols}},

    {.label = "main4"},
    {.label = "zoom3",  .back = "main4", .pickUps = {Wafer1}},
    {.label = "zoom6",  .back = "main4", .puzzles = {opening("box", "open3", {MoonBiscuit})}},
    {.label = "zoom8",  .back = "main4", .pickUps = {Token4}},
    {.label = "zoom11", .back = "main4", .hints = {{1, "!stick_hit1", Never}}, .puzzles = {hatch}},
    {.label = "zoom14", .back = "main4", .hints = {{4, "!choclate_hit1 !choclate_hit2"}}, .puzzles = {bear, rabbit}},
    {.label = "zoom17", .back = "main4", .puzzles = {opening("egg", "open7", {Handle3})}},
    {.label = "zoom22", .back = "main4", .puzzles = {opening("portrait", "open8", {Handle4})}},
    {.label = "zoom25", .back = "main4", .pickUps = {Cone}},
    {.label = "zoom29", .back = "main4", .pickUps = {Handle5}},
    {.label = "zoom33", .back = "main4", .pickUps = {Wafer2}},
    {.label = "zoom35", .back = "main4", .hints = {{14, "clue2_saw !puzzlesolved8"}}, .puzzles = {casketLock}},
    {.label = "zoom37", .back = "main4", .pickUps = {Wafer4}},

    {.label = "main5", .script = holdLollipops},
    {.label = "zoom19", .back = "main5", .hints = {{16, "!cone_hit6", Never}}, .script = meetDoll},
    {.label = "zoom21", .back = "main5", .pickUps = {Token5}},
    {.label = "zoom28", .back = "main5", .pickUps = {Handle6}},
    {.label = "zoom36", .back = "main5", .hints = {{10, "!pop_hit2"}}, .puzzles = {drummer}, .script = meetDrummer},

    {.label = "iner1", .sets = "clue3_saw"},
    {.label = "iner2", .hints = {{15, "!stick_hit3"}}, .puzzles = {cup}},
};

// clang-format on

} // namespace
} // namespace pellorin::level09

// Level 10 defines this same function, so the two levels can't be linked into one binary.
const pellorin::LevelDesign& pellorin::levelDesign() {
    // Built at the first call and kept, so the reference stays valid. That call must not come from
    // another file's static initialiser, which could run before `items` and `scenes` are filled. A
    // flag that no puzzle step or view sets has to be listed here: puzzlesolved2 as a tally of the
    // four wafers, clue6_saw and cone_hit6 as flags for scripts.
    static const LevelDesign design{
        .art = levelArt(),
        .settings = {.classSuffix = "9"},
        .items = level09::items,
        .scenes = level09::scenes,
        .tallies = {{"puzzlesolved2", "bis_hit5 bis_hit6 bis_hit7 bis_hit8"}},
        .scriptFlags = {"clue6_saw", "cone_hit6"},
        .scriptItems = {level09::Wheel},
    };
    return design;
}
