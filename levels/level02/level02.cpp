// The Gadget Loft. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/scene.h"
#include "levels/level02/items.h"
#include "levels/level02/planter.h"
#include "levels/level02/slide_show.h"
#include "levels/level02/tile_board.h"

namespace pellorin::level02 {
namespace {

// clang-format off

const std::vector<ItemDesign> items{
    {Screwdriver, "screwdriver"}, {Scissors, "scissor"}, {Remote, "remote"},
    {GreenSymbol1, "greensymbol1"}, {GreenSymbol2, "greensymbol2"}, {GreenSymbol3, "greensymbol3"},
    {CluePaper, "cluepaper"}, {SymbolClue, "symbolclue"}, {Wire, "wire"}, {Charger, "charger"},
    {Magnifier, "magnifier"}, {DeadMobile, "deadmobile"}, {GoldKey, "goldkey"},

    {.item = Tape,    .taken = "tape",    .view = "iner1", .usedUpWhen = "puzzlesolved11"},
    {.item = GiftBox, .taken = "giftbox", .view = "iner2", .usedUpWhen = "puzzlesolved5"},
    {.item = BarClue, .taken = "barclue", .view = "iner3", .usedUpWhen = "puzzlesolved6"},
    {.item = Mobile,  .taken = "mobile",  .view = "iner4", .usedUpWhen = "deadmobile"},
};

// A puzzle of one step: dropping `item` on the clip sets `used`. No part of the clip is named, and
// nothing is offered in return; what follows comes from other puzzles that read the flag, as the
// safe reads `screwdriver_hit`.
Puzzle target(std::string_view clip, Item item, Flag used) {
    return {clip, {{.by = Drop{{item}}, .sets = used}}};
}

// The living room

const Puzzle robot = target("sanim", Screwdriver, "screwdriver_hit");
// The scissors come from the safe. `scissor_hit` then brings up the hint at the console.
const Puzzle poster = target("sanim", Scissors, "scissor_hit");
// Waits for the robot's `screwdriver_hit`, and gives the first green symbol and the scissors. It
// stands in both `zoom2` and `zoom6`, and since its state is only flags, solving it in one shows
// it solved in the other.
const Puzzle safe = dialLock({8, 2, 3, 5}, "screwdriver_hit", "puzzlesolved2", {GreenSymbol1, {Scissors, "mc1"}});
// Waits for `puzzlesolved17`, which the scene `iner1` sets, so the tape must be looked at first.
// Solving it also uses the tape up.
const Puzzle hifi = dialLock({2, 3, 1, 3, 2}, "puzzlesolved17", "puzzlesolved11", {Magnifier});

// Seen from beside the record player, where its faders are out of reach.
const Puzzle hifiBay{"lock", {{.by = Arrival{"puzzlesolved11"}, .sets = "puzzlesolved11", .offers = {Magnifier}}}};

// armTileBoard decides when the board is solved. It gives three things at once: two symbols, which
// join the safe's one at the planter, and the remote for the sliding door.
const Puzzle console{"board", {{
    .by = OneOff{armTileBoard}, .sets = "puzzlesolved15",
    .offers = {GreenSymbol2, {GreenSymbol3, "mc3"}, {Remote, "mc4"}}}}};

// Each socket takes any of the three, so the `greensymbol_hit` flags tell which socket is filled,
// not which symbol went in.
const std::vector<Item> greenSymbols{GreenSymbol1, GreenSymbol2, GreenSymbol3};
// The sockets come first and bring the clip to rest on frame 2. Only then is armPlanter called,
// and its step plays on from frame 3 and offers the tape. The first flag, `puzzlesolved1`, keeps
// the sockets done if the player leaves between the two.
const Puzzle planter{"sanim", {
    {.by = Sockets{{{"s1", "greensymbol_hit1", greenSymbols},
                    {"s2", "greensymbol_hit2", greenSymbols},
                    {"s3", "greensymbol_hit3", greenSymbols}}}, .sets = "puzzlesolved1", .rest = 2},
    {.by = OneOff{armPlanter}, .sets = "puzzlesolved16", .offers = {Tape}}}};

// A tap opens the cover, which rests on frame 17, and then the dials take over. They need
// `magnifier_hit`, from the last step of the present, so the cover can be open long before the
// code can be entered. Solving them uses up the gift box.
const Puzzle giftSafe{"lock", {
    {.by = Tap{"hit"}, .sets = "puzzlesolved4", .rest = 17},
    {.by = Dials{.answer = {4, 3, 2, 1}, .needs = "magnifier_hit"}, .sets = "puzzlesolved5"}}};

// Shares `zoom7` with the gift safe but has a clip and a flag of its own. The drop has no
// condition, so the remote works whether or not the safe is open; only the hint for it waits for
// `puzzlesolved5`.
const Puzzle slidingDoor{"ranim", {{.by = Drop{{Remote}, "hit"}, .sets = "remote_hit"}}};

// The workshop

const Puzzle printer = dialLock({7, 7, 3, 3}, "cluepaper_hit", "puzzlesolved6", {SymbolClue});
// The flag is called `shapeclue_hit`, although the item is SymbolClue. The toolbox and two hints
// read it by that name.
const Puzzle computer = target("sanim", SymbolClue, "shapeclue_hit");
// Gives the wire for the oscilloscope, whose flag the radio waits for in turn.
const Puzzle toolbox = dialLock({5, 8, 6, 1}, "shapeclue_hit", "puzzlesolved7", {Wire});
const Puzzle oscilloscope = target("wanim", Wire, "wire_hit");

// The hall

const Puzzle radio = dialLock({1, 3, 2}, "wire_hit", "puzzlesolved8", {Charger});
// Needs two things, in either order: the mobile on its stand, and `puzzlesolved18`. Hint 28 has
// the same condition, so it appears just when the lock can be worked.
const Puzzle keySafe = dialLock({4, 2, 3, 1}, "mobile_hit puzzlesolved18", "puzzlesolved9", {GoldKey});

// The charger must be in before the mobile. After it the clip rests on frame 12, and the mobile's
// step plays from 13. If the player tries the dead mobile first, wantsLater() returns this clip
// for it.
const Puzzle chargingStand{"canim", {
    {.by = Drop{{Charger}}, .sets = "charger_hit", .rest = 12},
    {.by = Drop{{DeadMobile}}, .sets = "mobile_hit"}}};

// The key turns in the close-up, and the door swings open in the room.
const Puzzle frontDoor{"kanim", {{
    .by = Drop{{GoldKey}}, .sets = "goldkey_hit", .then = [](Scene& scene) { scene.play().goTo("main3"); }}}};
// Has no flag of its own, so it is never done, and it plays whenever `main3` is entered with
// `goldkey_hit` set. That is how frontDoor hands over: it sets the flag, then goes to `main3`,
// where this clip starts at frame 10 and the game finishes as it comes to rest.
const Puzzle wayOut{"exit", {{
    .by = Arrival{"goldkey_hit"}, .from = 10, .then = [](Scene& scene) { scene.play().finish(0s); }}}};

// The kitchen

const Puzzle fridge{"fridge", {{.by = Tap{}, .sets = "puzzlesolved12"}}};

// In the hand

const Puzzle present{"manim", {
    {.by = Tap{}, .sets = "puzzlesolved13", .rest = 34},
    {.by = Drop{{Magnifier}}, .sets = "magnifier_hit"}}};

// Stands in `iner3`, the bar clue's own view, so both clues must be in hand. It sets the flag that
// the printer waits for, and solving the printer uses the bar clue up.
const Puzzle chart = target("canim", CluePaper, "cluepaper_hit");
// Found in the mobile's own view. Taking the dead mobile sets `deadmobile`, which uses up the
// first one, so the player does not carry both.
const Puzzle wallet{"wallet", {{.by = Tap{}, .sets = "puzzlesolved14", .offers = {DeadMobile}}}};

// The safe, the printer, the toolbox, the radio and the key safe each stand in two scenes. Both
// scenes must list the same puzzle, because its flags are what keeps them in step. Most hints
// begin with the flag that makes a puzzle workable and end with the one that marks it solved: hint
// 25 shows from `screwdriver_hit` until `puzzlesolved2`.
const std::vector<SceneDesign> scenes{
    {.label = "main1"},
    {.label = "zoom1",  .back = "main1", .hints = {{7, "!screwdriver_hit"}}, .puzzles = {robot}},
    {.label = "zoom2",  .back = "main1", .hints = {{25, "screwdriver_hit !puzzlesolved2"}}, .puzzles = {safe}},
    {.label = "zoom3",  .back = "main1", .hints = {{1, "!scissor_hit"}}, .puzzles = {poster}},
    {.label = "zoom4",  .back = "main1", .hints = {{8, "scissor_hit !puzzlesolved15"}}, .puzzles = {console}},
    {.label = "zoom5",  .back = "main1", .hints = {{2, "!puzzlesolved16"}}, .puzzles = {planter},
     .script = setUpSockets},
    {.label = "zoom6",  .back = "main1", .puzzles = {safe}},
    // The mobile shows only once the safe is open.
    {.label = "zoom7",  .back = "main1",
     .hints = {{26, "magnifier_hit !puzzlesolved5"}, {30, "puzzlesolved5 !remote_hit", Hint::Refresh::OnlyToHide}},
     .pickUps = {Mobile}, .puzzles = {giftSafe, slidingDoor}},
    {.label = "zoom20", .back = "main1", .hints = {{13, "puzzlesolved17 !puzzlesolved11"}}, .puzzles = {hifi}},
    {.label = "zoom23", .back = "main1", .puzzles = {hifiBay}},
    {.label = "zoom53", .back = "main1"},
    {.label = "zoom54", .back = "main1", .pickUps = {GiftBox}},
    {.label = "zoom30", .back = "zoom1"},
    {.label = "zoom31", .back = "zoom1"},
    {.label = "zoom32", .back = "zoom1"},
    {.label = "zoom44", .back = "zoom3"},
    {.label = "zoom45", .back = "zoom3"},
    {.label = "zoom46", .back = "zoom3"},
    {.label = "zoom47", .back = "zoom3"},
    {.label = "zoom48", .back = "zoom3"},
    {.label = "zoom49", .back = "zoom3"},
    {.label = "zoom50", .back = "zoom3"},
    {.label = "zoom51", .back = "zoom3"},

    {.label = "main2",  .back = "main1"},
    {.label = "zoom8",  .back = "main2", .puzzles = {printer}},
    {.label = "zoom10", .back = "main2", .hints = {{9, "cluepaper_hit !puzzlesolved6"}}, .puzzles = {printer}},
    {.label = "zoom11", .back = "main2", .hints = {{27, "!shapeclue_hit"}}, .puzzles = {computer}},
    {.label = "zoom12", .back = "main2", .hints = {{10, "shapeclue_hit !puzzlesolved7"}}, .puzzles = {toolbox}},
    {.label = "zoom13", .back = "main2", .hints = {{3, "!wire_hit"}}, .puzzles = {oscilloscope}},
    {.label = "zoom24", .back = "main2"},
    {.label = "zoom52", .back = "main2", .puzzles = {toolbox}},
    {.label = "zoom25", .back = "zoom24", .pickUps = {CluePaper}},
    {.label = "zoom38", .back = "zoom11"},
    {.label = "zoom39", .back = "zoom38"},
    {.label = "zoom40", .back = "zoom12"},
    {.label = "zoom41", .back = "zoom40"},
    {.label = "zoom42", .back = "zoom13"},
    {.label = "zoom43", .back = "zoom42"},

    {.label = "main3",  .back = "main2", .puzzles = {wayOut}},
    {.label = "zoom9",  .back = "main3", .puzzles = {radio}},
    {.label = "zoom14", .back = "main3", .hints = {{11, "wire_hit !puzzlesolved8"}}, .puzzles = {radio}},
    {.label = "zoom16", .back = "main3", .hints = {{4, "!mobile_hit"}}, .puzzles = {chargingStand}},
    {.label = "zoom17", .back = "main3", .script = setUpSlideShow},
    {.label = "zoom18", .back = "main3", .hints = {{28, "mobile_hit puzzlesolved18 !puzzlesolved9"}}, .puzzles = {keySafe}},
    {.label = "zoom19", .back = "main3", .hints = {{12, "!goldkey_hit"}}, .puzzles = {frontDoor}},
    {.label = "zoom22", .back = "main3", .puzzles = {keySafe}},
    {.label = "zoom35", .back = "main3", .sets = "puzzlesolved13"},
    {.label = "zoom26", .back = "main3"},
    {.label = "zoom33", .back = "main3"},
    {.label = "zoom34", .back = "main3"},
    {.label = "zoom36", .back = "main3"},
    {.label = "zoom37", .back = "zoom36"},

    {.label = "main4",  .back = "main1"},
    {.label = "zoom15", .back = "main4"},
    {.label = "zoom21", .back = "main4", .pickUps = {BarClue}},
    {.label = "zoom27", .back = "main4", .pickUps = {Screwdriver}},
    {.label = "zoom28", .back = "main4", .puzzles = {fridge}},
    {.label = "zoom29", .back = "zoom28"},

    {.label = "iner1", .sets = "puzzlesolved17"},
    {.label = "iner2", .hints = {{5, "!magnifier_hit"}}, .puzzles = {present}},
    {.label = "iner3", .hints = {{6, "!cluepaper_hit"}}, .puzzles = {chart}},
    {.label = "iner4", .puzzles = {wallet}},
};

// clang-format on

} // namespace
} // namespace pellorin::level02

// The other level defines a function with this same full name, so a program can link only one of
// the two.
const pellorin::LevelDesign& pellorin::levelDesign() {
    static const LevelDesign design{
        .art = levelArt(),
        .settings = {.classSuffix = "2", .dialsWrap = true, .dialPrefix = "n", .offerClip = "mc"},
        .items = level02::items,
        .scenes = level02::scenes,
        .hotSpots = {{"bmain2", {"main2"}}},
        .scriptFlags = {level02::slidesSeen},
    };
    return design;
}
