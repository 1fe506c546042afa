// The Tiffin Corner. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/scene.h"
#include "levels/level07/code_panel.h"
#include "levels/level07/items.h"
#include "levels/level07/tile_board.h"

namespace pellorin::level07 {
namespace {

// clang-format off

const std::vector<ItemDesign> items{
    {.item = Pepper, .taken = "Fhit2", .name = "Pepper"},
    {.item = Salt, .taken = "salted_taken", .name = "Salt"},
    {.item = CupboardKey, .taken = "key_taken", .name = "Key"},
    {.item = Fork, .taken = "fork_taken", .name = "Fork"},
    {.item = GlassSymbol, .taken = "sky_taken", .name = "Symbol"},
    {.item = BonbonSymbol, .taken = "ball_taken2", .name = "Symbol"},
    {.item = NoodleSymbol, .taken = "tool_taken", .name = "Symbol"},
    {.item = FruitSymbol, .taken = "head_taken", .name = "Symbol"},
    {.item = Knife, .taken = "knife_taken", .name = "Knife"},
    {.item = Water, .taken = "jug_taken", .name = "Water"},
    {.item = Scissor, .taken = "scissor_taken", .name = "Scissor"},
    {.item = PooriStick, .taken = "poori_taken", .name = "Poori Stick"},
    {.item = NonStick, .taken = "dosa_taken", .name = "Non-Stick"},
    {.item = Atta, .taken = "atta1_taken", .name = "Atta"},
    {.item = Rod, .taken = "rod_taken", .name = "Rod"},
    {.item = Straw1, .taken = "S1_taken", .name = "Straw"},
    {.item = Straw2, .taken = "S2_taken", .name = "Straw"},
    {.item = Straw3, .taken = "S3_taken", .name = "Straw"},
    {.item = Straw4, .taken = "S4_taken", .name = "Straw"},
    {.item = Pizza, .taken = "pizza_taken", .name = "Pizza"},
    {.item = DoorKey, .taken = "puzzlesolved2", .name = "Key"},

    // Each clue goes once the lock or the stage that it tells has opened.
    {.item = Envelope, .taken = "envelope_taken", .view = "iner1", .usedUpWhen = "num1_Corrected", .name = "Envelope"},
    {.item = Paper, .taken = "paper_taken", .view = "iner6", .usedUpWhen = "num5_Corrected", .name = "Paper"},
    {.item = FruitBowl, .taken = "fruit_Bowl", .view = "iner7", .usedUpWhen = "num6_Corrected", .name = "Fruits Bowl"},
    {.item = AtmCard, .taken = "atm_taken", .view = "iner2", .usedUpWhen = "password_Typed1", .name = "ATM Card"},
    {.item = ForkWithNoodles, .taken = "noodles_taken", .view = "iner3", .usedUpWhen = "num3_Corrected", .name = "Fork With Noodles"},
    {.item = ChocolatePot, .taken = "pot_taken", .view = "iner4", .usedUpWhen = "num4_Corrected", .name = "Chocolate Pot"},
    {.item = WetFloor, .taken = "floor_taken", .view = "iner12", .usedUpWhen = "num14_Corrected", .name = "Wet Floor"},
    // Each goes once what was made of it in its view has been taken.
    {.item = AttaSack, .taken = "atta_taken", .view = "iner10", .usedUpWhen = "atta1_taken", .name = "Atta"},
    {.item = Bowl, .taken = "bowl_taken", .view = "iner11", .usedUpWhen = "floor_taken", .name = "Bowl"},
    {.item = Book, .taken = "book_taken", .view = "iner8", .usedUpWhen = "password_Typed3", .name = "Book"},
    {.item = Mobile, .taken = "mobile_taken", .view = "iner5", .usedUpWhen = "password_Typed", .name = "Mobile"},
    // It stays in hand until its pizza has been taken, so that the pizza cannot be lost.
    {.item = Suitcase, .taken = "suit_taken", .view = "iner14", .usedUpWhen = "pizza_taken", .name = "Suitcase"},

    // The three open the bonbon box together, and stay out until then.
    {.item = RoundChocolate,  .taken = "orange_taken", .view = "iner9", .usedUpWhen = "num15_Corrected", .name = "Chocolate"},
    {.item = HeartChocolate,  .taken = "green_taken",  .view = "iner9", .usedUpWhen = "num15_Corrected", .name = "Chocolate"},
    {.item = SquareChocolate, .taken = "yellow_taken", .view = "iner9", .usedUpWhen = "num15_Corrected", .name = "Chocolate"},
};

/// Opens at a tap, and stays open.
Puzzle opening(std::string_view clip, Flag open, std::vector<Offer> inside) {
    return {clip, {{.by = Tap{"mc"}, .sets = open, .offers = std::move(inside)}}};
}

/// Goes aside at a tap, and stays there.
Puzzle moving(std::string_view clip, Flag moved) {
    return {clip, {{.by = Tap{"mc"}, .sets = moved}}};
}

// The dining hall

// The dots inside the wrappers, by the shapes over the dials.
const Puzzle bonbonBox{"lock", {{
    .by = Dials{.answer = {3, 2, 1}, .armedBy = "C1_Move C2_Move C3_Move"},
    .sets = "num15_Corrected", .offers = {BonbonSymbol}}}};

// The pepper and then the salt bring out what was pressed into the paper.
const Puzzle paper{"B", {
    {.by = Drop{{Pepper}}, .sets = "i37_Hit", .rest = 34},
    {.by = Drop{{Salt}}, .sets = "i9_Hit", .from = 35}}};

// The digits on the paper, by the shapes over the dials.
const Puzzle cruetCabinet{"lock", {{
    .by = Dials{.answer = {3, 8, 5, 6}, .armedBy = "i9_Hit"}, .sets = "num5_Corrected", .offers = {Rod}}}};

// The rod skewers the fruit in the order that the fruit safe wants.
const Puzzle fruitBowl{"B", {{.by = Drop{{Rod}}, .sets = "i11_Hit"}}};

// Each corner's symbol names the look that gathers there; the pizzas go to the middle.
const Puzzle tileBoard{"A", {
    {.by = Sockets{.places = {{"H1", "Chit1", {GlassSymbol}}, {"H2", "Chit2", {BonbonSymbol}},
                              {"H3", "Chit3", {NoodleSymbol}}, {"H4", "Chit4", {FruitSymbol}}},
                   .delay = 0ms},
     .sets = "Csolved", .rest = 2},
    {.by = OneOff{armTileBoard}, .sets = "puzzlesolved1", .skip = 300ms,
     .reveals = "opened", .offers = {Suitcase}}}};

const Puzzle chef{"B", {{
    .by = Drop{.items = {Pizza}, .needs = "password_Typed"}, .sets = "i1_Hit", .offers = {DoorKey}}}};

/// The end screen follows half a second after the door has opened, and input stays locked till then.
void leave(Scene& scene) { scene.play().finish(500ms); }

const Puzzle frontDoor{"B", {
    {.by = Drop{{DoorKey}, "f"}, .sets = "i35_Hit", .then = leave},
    // For a game that was stored while the door swung open.
    {.by = Arrival{"i35_Hit"}, .then = leave}}};

// The counter

// The prices on the specials board, dish by dish.
const Puzzle keyBox = dialLock({2, 4, 7}, "cover_Move", "num1_Corrected", {CupboardKey});
// The marshmallows on each cocoa behind the machine.
const Puzzle cocoaFridge = dialLock({2, 1, 4, 2}, "pot_Move", "num4_Corrected", {Mobile});
// The fruits on the skewer, from the left.
const Puzzle fruitSafe = dialLock({3, 2, 1, 4}, "i11_Hit", "num6_Corrected", {Book});

// The flags on the straws in the four cups.
const Puzzle cupSafe =
    dialLock({4, 3, 2, 1}, "i13_Hit i14_Hit i15_Hit i16_Hit", "num7_Corrected", {GlassSymbol});

// The kitchen

const Puzzle keyCupboard{"B", {{.by = Drop{{CupboardKey}}, .sets = "i2_Hit"}}};
// The dots after each dish on the order ticket in the cupboard.
const Puzzle till = dialLock({4, 2, 3, 1}, "i2_Hit", "num2_Corrected", {AtmCard});
const Puzzle noodleBox{"B", {{.by = Drop{{Fork}}, .sets = "i4_Hit", .offers = {ForkWithNoodles}}}};
// How many of each hang in the noodles on the fork.
const Puzzle spiceTin = dialLock({6, 5, 1, 3}, "spoon_Seen", "num3_Corrected", {ChocolatePot});

const std::vector<Item> straws{Straw1, Straw2, Straw3, Straw4};
const Puzzle cups{"cups", {{.by = Sockets{.places = {{"B1", "i13_Hit", straws}, {"B2", "i14_Hit", straws},
                                                      {"B3", "i15_Hit", straws}, {"B4", "i16_Hit", straws}},
                                          .aimed = true},
                            .doneWhen = "i13_Hit i14_Hit i15_Hit i16_Hit"}}};

// The holes in each cracker cut from the dough.
const Puzzle crackerTin = dialLock({1, 2, 6, 3}, "i24_Hit", "num14_Corrected",
                                   {NoodleSymbol, {FruitSymbol, "oc1"}});

// The views of the atta, the bowl and the dough

const Puzzle attaSack{"B", {{.by = Drop{{Scissor}}, .sets = "i28_Hit", .from = 3,
                             .locksInput = false, .offers = {Atta}}}};
const Puzzle bowl{"B", {
    {.by = Drop{{Atta}}, .sets = "i31_Hit", .rest = 80},
    {.by = Drop{{Water}}, .sets = "i26_Hit", .from = 81, .rest = 95},
    {.by = Drop{{NonStick}}, .sets = "i30_Hit", .from = 96, .offers = {WetFloor}}}};
const Puzzle dough{"B", {
    {.by = Drop{{PooriStick}}, .sets = "i29_Hit", .rest = 87},
    {.by = Drop{{Knife}}, .sets = "i24_Hit", .from = 88}}};

// The suitcase

const Puzzle suitcaseFlap{"suit", {{.by = Tap{"mc"}, .sets = "suit_Move"}}};

// The codes are in the book, on the card and on the mobile, as the panel's pictures say.
const Puzzle codePanel{"panel", {
    {.by = OneOff{armBookStage}, .sets = "password_Typed3", .rest = 2},
    {.by = OneOff{armCardStage}, .sets = "password_Typed1", .rest = 3},
    {.by = OneOff{armPhoneStage}, .sets = "password_Typed", .rest = 4}}};

using enum Hint::Refresh;

const std::vector<SceneDesign> scenes{
    {.label = "main1"},
    {.label = "zoom11", .back = "main1", .hints = {{8, "i9_Hit !num5_Corrected"}}, .puzzles = {cruetCabinet}},
    {.label = "zoom12", .back = "main1", .covers = {{"caddy", "Fhit1", {Pepper}}}},
    {.label = "zoom14", .back = "main1", .pickUps = {FruitBowl}},
    {.label = "zoom15", .back = "main1", .pickUps = {Straw3}},
    {.label = "zoom22", .back = "main1", .hints = {{12, "C1_Move C2_Move C3_Move !num15_Corrected"}},
     .puzzles = {bonbonBox}},
    {.label = "zoom24", .back = "main1", .covers = {{"stand", "D20_Move", {Envelope}}}},
    {.label = "zoom25", .back = "main1", .covers = {{"dome", "D2_Move", {RoundChocolate}}}},
    {.label = "zoom27", .back = "main1", .puzzles = {opening("tin", "D111_Move", {Salt})}},
    {.label = "zoom28", .back = "main1"},
    {.label = "zoom29", .back = "main1"},
    {.label = "zoom31", .back = "main1", .hints = {{19, "Csolved !puzzlesolved1"}}, .puzzles = {tileBoard}},
    {.label = "zoom32", .back = "main1", .puzzles = {chef}},
    {.label = "zoom33", .back = "main1", .hints = {{15, "!i35_Hit"}}, .puzzles = {frontDoor}},
    {.label = "zoom38", .back = "main1", .puzzles = {opening("door", "D8_Move", {SquareChocolate})}},
    {.label = "zoom40", .back = "main1"},
    {.label = "zoom42", .back = "main1", .puzzles = {opening("cushion", "pillow_Move", {HeartChocolate})}},
    {.label = "zoom44", .back = "main1", .pickUps = {Straw2}},
    {.label = "zoom45", .back = "main1"},

    {.label = "main2", .back = "main1"},
    {.label = "zoom1", .back = "main2", .hints = {{3, "cover_Move !num1_Corrected"}}, .puzzles = {keyBox}},
    {.label = "zoom7", .back = "main2", .hints = {{7, "pot_Move !num4_Corrected"}}, .puzzles = {cocoaFridge}},
    {.label = "zoom8", .back = "main2", .puzzles = {moving("machine", "pot_Move")}},
    {.label = "zoom10", .back = "main2", .puzzles = {moving("cover", "cover_Move")}},
    {.label = "zoom13", .back = "main2", .hints = {{9, "i11_Hit !num6_Corrected"}}, .puzzles = {fruitSafe}},
    {.label = "zoom16", .back = "main2"},
    {.label = "zoom20", .back = "main2"},
    {.label = "zoom23", .back = "main2", .puzzles = {opening("jar", "D5_Move", {Straw1})}},
    {.label = "zoom34", .back = "main2", .covers = {{"drawer", "D4_Move", {Paper}}}},
    {.label = "zoom35", .back = "main2"},
    {.label = "zoom37", .back = "main2"},
    {.label = "zoom39", .back = "main2"},
    {.label = "zoom41", .back = "main2"},
    {.label = "zoom43", .back = "main2"},
    {.label = "zoom46", .back = "main2"},
    {.label = "zoom47", .back = "main2", .pickUps = {Straw4}},
    {.label = "zoom19", .back = "main2", .hints = {{11, "i13_Hit i14_Hit i15_Hit i16_Hit !num7_Corrected"}},
     .puzzles = {cupSafe}},
    {.label = "zoom50", .back = "main2", .covers = {{"cupboard", "D13_Move", {Bowl}}}},

    {.label = "main3", .back = "main2"},
    {.label = "zoom2", .back = "main3", .hints = {{4, "!i2_Hit"}}, .puzzles = {keyCupboard}},
    {.label = "zoom52", .back = "zoom2"},
    {.label = "zoom3", .back = "main3", .hints = {{14, "i2_Hit !num2_Corrected"}}, .puzzles = {till}},
    {.label = "zoom4", .back = "main3", .puzzles = {opening("drawer", "snacks_Move", {Fork})}},
    {.label = "zoom5", .back = "main3", .hints = {{5, "!i4_Hit"}}, .puzzles = {noodleBox}},
    {.label = "zoom6", .back = "main3", .hints = {{6, "spoon_Seen !num3_Corrected"}}, .puzzles = {spiceTin}},
    {.label = "zoom9", .back = "main3", .puzzles = {opening("bin", "D10_Move", {AttaSack})}},
    {.label = "zoom17", .back = "main3", .puzzles = {opening("oven", "D16_Move", {NonStick})}},
    {.label = "zoom18", .back = "main3", .hints = {{10, "!i16_Hit"}}, .puzzles = {cups}},
    {.label = "zoom21", .back = "main3", .covers = {{"drawer", "D9_Move", {Knife}}}},
    {.label = "zoom26", .back = "main3", .covers = {{"box", "D14_Move", {Scissor}}}},
    {.label = "zoom30", .back = "main3", .hints = {{13, "i24_Hit !num14_Corrected"}}, .puzzles = {crackerTin}},
    {.label = "zoom36", .back = "main3", .covers = {{"drawer", "D15_Move", {PooriStick}}}},
    {.label = "zoom48", .back = "main3"},
    {.label = "zoom49", .back = "main3"},

    {.label = "main4", .back = "main1"},
    {.label = "zoom51", .back = "main4", .puzzles = {opening("cooler", "D12_Move", {Water})}},

    {.label = "iner1"},
    {.label = "iner2", .sets = "atm_Seen"},
    {.label = "iner3", .sets = "spoon_Seen"},
    {.label = "iner4"},
    {.label = "iner5", .puzzles = {moving("phone", "on_Move")}},
    {.label = "iner6", .hints = {{1, "!i9_Hit"}}, .puzzles = {paper}},
    {.label = "iner8", .puzzles = {moving("book", "book_Move")}},
    {.label = "iner7", .hints = {{2, "!i11_Hit"}}, .puzzles = {fruitBowl}},
    {.label = "iner10", .hints = {{16, "!i28_Hit"}}, .puzzles = {attaSack}},
    {.label = "iner11", .hints = {{17, "!i30_Hit"}}, .puzzles = {bowl}},
    {.label = "iner12", .hints = {{18, "!i24_Hit", Never}}, .puzzles = {dough}},
    {.label = "iner14", .hints = {{20, "book_Move atm_Seen on_Move !password_Typed"}}, .puzzles = {codePanel, suitcaseFlap},
     .covers = {{.clip = "lid", .open = "D1_Move", .holds = {Pizza}, .needs = "password_Typed"}}},
    {.label = "iner9", .puzzles = {moving("wrap1", "C1_Move"), moving("wrap2", "C2_Move"),
                                   moving("wrap3", "C3_Move")}},
};

// clang-format on

} // namespace
} // namespace pellorin::level07

const pellorin::LevelDesign& pellorin::levelDesign() {
    static const LevelDesign design{
        .art = levelArt(),
        .settings = {.classSuffix = "7",
                     .firstRoomMarksSaved = false,
                     .tickMarksSaved = true,
                     .dialsWrap = true,
                     .clockField = "timeText",
                     .offerClip = "oc"},
        .items = level07::items,
        .scenes = level07::scenes,
    };
    return design;
}
