// The Toffee House. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/play.h"
#include "levels/framework/play/scene.h"
#include "levels/level04/items.h"
#include "levels/level04/maze.h"

namespace pellorin::level04 {
namespace {

// clang-format off

// The names under the pointer are plain English, as the house's own labels are.
const std::vector<ItemDesign> items{
    {.item = Hammer, .taken = "hammer_taken1", .name = "Hammer"},
    {.item = Coconut, .taken = "coconut_taken1", .view = "iner1", .usedUpWhen = "key_taken6", .name = "Coconut"},
    {.item = Lamp, .taken = "lamp_taken1", .name = "Lamp"},
    {.item = Cable, .taken = "wire_taken1", .name = "Cable"},
    {.item = Lion1, .taken = "lion_taken1", .name = "Symbol"},
    {.item = Lion4, .taken = "lion_taken2", .name = "Symbol"},
    {.item = Lion3, .taken = "lion_taken3", .name = "Symbol"},
    {.item = RicePacket, .taken = "packet_take1", .view = "iner3", .usedUpWhen = "cho_taken1", .name = "Rice Packet"},
    {.item = Scissor, .taken = "scissor_take1", .name = "Scissor"},
    {.item = ChocoStick, .taken = "chocostick_take1", .view = "iner4", .usedUpWhen = "num5_Corrected", .name = "Choco Stick"},
    {.item = Lion2, .taken = "lion_taken4", .name = "Symbol"},
    {.item = Cup, .taken = "cup_taken1", .view = "iner6", .usedUpWhen = "num7_Corrected", .name = "Cup"},
    {.item = Bowl, .taken = "bowl_taken1", .name = "Bowl"},
    {.item = Tong, .taken = "tong_taken1", .name = "Tong"},
    {.item = Flask, .taken = "flask_taken1", .name = "Flask"},
    {.item = CloverKey, .taken = "key_taken1", .name = "Key"},
    {.item = StarKey, .taken = "key_taken2", .name = "Key"},
    {.item = RoundSymbol, .taken = "circle_taken1", .name = "Symbol"},
    {.item = CrownKey, .taken = "key_taken4", .name = "Key"},
    {.item = HouseKey, .taken = "key_taken5", .name = "Key"},
    {.item = HeartKey, .taken = "key_taken6", .name = "Key"},
    {.item = ChocolateA, .taken = "cho_taken1", .view = "iner5", .usedUpWhen = "num6_Corrected", .name = "Chocolate"},
    {.item = ChocolateB, .taken = "cho_taken2", .view = "iner5", .usedUpWhen = "num6_Corrected", .name = "Chocolate"},
    {.item = ChocolateC, .taken = "cho_taken3", .view = "iner5", .usedUpWhen = "num6_Corrected", .name = "Chocolate"},
    {.item = ChocolateD, .taken = "cho_taken4", .view = "iner5", .usedUpWhen = "num6_Corrected", .name = "Chocolate"},
    {.item = Knife, .taken = "knife_taken1", .name = "Knife"},
    {.item = Orange, .taken = "orange_taken1", .view = "iner2", .usedUpWhen = "num4_Corrected", .name = "Orange"},
    {.item = TrianglePiece, .taken = "piece_taken1", .name = "Symbol"},
    {.item = HalfMoonPiece, .taken = "piece_taken2", .name = "Symbol"},
    {.item = SquarePiece, .taken = "piece_taken3", .name = "Symbol"},
    {.item = Bottle, .taken = "bottle_taken1", .name = "Bottle"},
};

const std::vector<Item> lions{Lion1, Lion2, Lion3, Lion4};

/// Opens at a tap, and stays open.
Puzzle opening(std::string_view clip, Flag open, std::vector<Offer> inside) {
    return {clip, {{.by = Tap{"mc"}, .sets = open, .offers = std::move(inside)}}};
}

/// A fixture that a key or a tool opens, and what it then gives.
Puzzle opensWith(std::string_view clip, Item item, Flag used, std::vector<Offer> inside = {}) {
    return {clip, {{.by = Drop{{item}, "f"}, .sets = used, .offers = std::move(inside)}}};
}

// The seven boxes. Each has a view of its lock and one of its open lid; the lock's dials are
// shuttered until the box's clue has been seen, and the solved lock leads to the lid, which then
// opens by itself, once.
struct Box {
    std::vector<int> answer;
    Condition clue;
    Flag solved;
    Flag opened;
    std::string_view lockView;
    std::string_view openView;
    std::string_view room;
    Hint hint; ///< In the lock's view, while the clue is seen and the box not yet open.
    std::vector<Offer> inside;
};

const std::vector<Box> boxes{
    // The lit copper lamp's shapes: moon, sun, star.
    {{2, 3, 1}, "Clue_saw1", "num1_Corrected", "cup_opnd1", "zoom6", "zoom5", "main3", {5, "Clue_saw1 !num1_Corrected"}, {Scissor}},
    // The bulb's round of six dice faces, placed by the sockets that light under it.
    {{3, 1, 2, 5, 3, 6}, "Clue_saw2", "num2_Corrected", "cup_opnd2", "zoom10", "zoom9", "main3", {6, "Clue_saw2 !num2_Corrected"}, {Lion1}},
    // The four samplers, each stitching one window: cupcake, apple, pear, cherry.
    {{1, 3, 4, 2}, "Clue_saw3 Clue_saw4 Clue_saw5 Clue_saw6", "num3_Corrected", "cup_opnd3", "zoom16", "zoom15", "main3", {7, "Clue_saw3 Clue_saw4 Clue_saw5 Clue_saw6 !num3_Corrected"}, {Knife}},
    // The fortune strip in the orange.
    {{3, 1, 4, 6, 5, 2}, "Clue_saw7", "num4_Corrected", "cup_opnd4", "zoom21", "zoom20", "main3", {8, "Clue_saw7 !num4_Corrected"}, {ChocoStick}},
    // The choco stick's wrapper: circle, diamond, square, triangle.
    {{1, 4, 3, 2}, "Clue_saw8", "num5_Corrected", "cup_opnd5", "zoom27", "zoom26", "main3", {9, "Clue_saw8 !num5_Corrected"}, {ChocolateB}},
    // The almonds in the four pressed chocolates, left to right.
    {{4, 2, 1, 3}, "Clue_saw9", "num6_Corrected", "cup_opnd6", "zoom29", "zoom28", "main2", {10, "Clue_saw9 !num6_Corrected"}, {Lion2, {HalfMoonPiece, "oc1"}}},
    // The shapes in the cup's foam: flower, heart, star, moon.
    {{4, 1, 2, 3}, "Clue_saw10", "num7_Corrected", "cup_opnd7", "zoom35", "zoom34", "main1", {11, "Clue_saw10 !num7_Corrected"}, {Bottle}},
};

Puzzle lockOf(const Box& box) {
    return {"lock", {{.by = Dials{.answer = box.answer, .armedBy = box.clue}, .sets = box.solved,
                      .leadsTo = {box.openView}}}};
}

Puzzle lidOf(const Box& box) {
    return {"lid", {{.by = Arrival{box.solved}, .sets = box.opened, .offers = box.inside}}};
}

std::vector<SceneDesign> boxViews() {
    std::vector<SceneDesign> views;
    for (const Box& box : boxes) {
        views.push_back(
            {.label = box.lockView, .back = box.room, .hints = {box.hint}, .puzzles = {lockOf(box)}});
        views.push_back({.label = box.openView, .back = box.room, .puzzles = {lidOf(box)}});
    }
    return views;
}

// The hall

// The cable goes into its socket, and the switch turns the bulb on. Its first round of six faces
// plays out before the player can go on; from then on it goes round whenever the box is seen.
const Puzzle fuseBox{"WAnim", {
    {.by = Drop{{Cable}, "f"}, .sets = "i4_Hit", .rest = 14},
    {.by = Tap{"swt"}, .sets = "swt_clkd", .reveals = "Clue_saw2"}}};

const Puzzle shapeBoard{"pinkAnim", {{
    .by = Sockets{.places = {{"i1", "pinkhit1", {TrianglePiece}}, {"i2", "pinkhit2", {HalfMoonPiece}},
                             {"i3", "pinkhit3", {SquarePiece}}},
                  .aimed = true},
    .sets = "pinksolved1", .offers = {StarKey}}}};

// The kitchen

// The lamp's globe goes in, and its switch lights the shade, which throws the clue of box 1.
const Puzzle copperLamp{"BAnim", {
    {.by = Drop{{Lamp}, "f"}, .sets = "i3_Hit", .rest = 3},
    {.by = Tap{"sw"}, .sets = "sw_clk", .reveals = "Clue_saw1"}}};

// The workshop

const Puzzle lionBoard{"pinkAnim", {{
    .by = Sockets{.places = {{"i1", "dinkhit1", lions}, {"i2", "dinkhit2", lions},
                             {"i3", "dinkhit3", lions}, {"i4", "dinkhit4", lions},
                             {"i5", "dinkhit5", {RoundSymbol}}},
                  .aimed = true},
    .sets = "dinksolved1", .offers = {CrownKey}}}};

/// A chocolate in its view, pressed once: it cracks and shows its almonds.
Puzzle pressPoint(std::string_view clip, Flag pressed) {
    return {clip, {{.by = Tap{"mc"}, .sets = pressed, .locksInput = false}}};
}

// The bowl goes under the cup, a tap turns it, the tong drops in the sugar and the flask pours the
// milk, whose foam then shows the clue of box 7.
const Puzzle cup{"CAnim", {
    {.by = Drop{{Bowl}, "f"}, .sets = "i13_Hit", .rest = 9},
    {.by = Tap{"mc"}, .sets = "puzzle_solvd4", .rest = 26},
    {.by = Drop{{Tong}, "f"}, .sets = "i14_Hit", .rest = 120},
    {.by = Drop{{Flask}, "f"}, .sets = "i15_Hit", .reveals = "Clue_saw10"}}};

void endTheLevel(Scene& scene) { scene.play().finish(500ms); }

// The house key turns the garden door's lock, and the family's house lets the player out. A game
// stored after the turn ends as soon as it comes back here.
const Puzzle gardenDoor{"KAnim.K", {
    {.by = Drop{{HouseKey}, "f"}, .sets = "i20_Hit", .then = endTheLevel},
    {.by = Arrival{"i20_Hit"}, .then = endTheLevel}}};

// The marble run's cover opens to the key from the lion board. Behind it the marble is steered to
// the jar, which gives the house key; the maze may be skipped.
const Puzzle marbleRun{"KAnim", {
    {.by = Drop{{CrownKey}, "f"}, .sets = "i19_Hit", .rest = 35},
    {.by = OneOff{armMaze}, .sets = "maze_solvd", .skip = 500ms, .offers = {{HouseKey, "oc"}}}}};

const Puzzle orange{"OAnim", {{.by = Drop{{Knife}, "f"}, .sets = "i26_Hit", .reveals = "Clue_saw7"}}};

std::vector<SceneDesign> scenes() {
    std::vector<SceneDesign> all{
        {.label = "main1"},
        {.label = "zoom7",  .back = "main1", .hints = {{2, "!i4_Hit"}}, .puzzles = {fuseBox}},
        {.label = "zoom11", .back = "main1", .sets = "Clue_saw3"},
        {.label = "zoom22", .back = "main1", .pickUps = {Cup}},
        {.label = "zoom25", .back = "main1", .pickUps = {Hammer}},
        {.label = "zoom36", .back = "main1", .hints = {{12, "!i16_Hit"}},
         .puzzles = {opensWith("KAnim", CloverKey, "i16_Hit", {SquarePiece})}},
        {.label = "zoom37", .back = "main1", .hints = {{13, "!pinksolved1"}}, .puzzles = {shapeBoard}},
        {.label = "zoom47", .back = "main1", .keepsBack = true},
        {.label = "zoom38", .back = "main1", .hints = {{14, "!i17_Hit"}},
         .puzzles = {opensWith("KAnim", StarKey, "i17_Hit", {RoundSymbol})}},

        {.label = "main2", .back = "main1"},
        {.label = "zoom3",  .back = "main2", .hints = {{1, "!sw_clk"}}, .puzzles = {copperLamp}},
        {.label = "zoom4",  .back = "main2"},
        {.label = "zoom48", .back = "main2", .keepsBack = true},
        {.label = "zoom12", .back = "main2", .sets = "Clue_saw4"},
        {.label = "zoom14", .back = "main2", .sets = "Clue_saw6"},
        {.label = "zoom40", .back = "main2", .hints = {{16, "!i19_Hit"}}, .puzzles = {marbleRun}},
        {.label = "zoom41", .back = "main2", .hints = {{22, "!i20_Hit"}}, .puzzles = {gardenDoor}},
        {.label = "zoom32", .back = "main2",
         .puzzles = {opening("bin", "puzzle_solvd2", {CloverKey, {ChocolateD, "oc1"}})}},

        {.label = "main3", .back = "main1"},
        {.label = "zoom1",  .back = "main3"},
        {.label = "zoom8",  .back = "main3"},
        {.label = "zoom23", .back = "main3"},
        {.label = "zoom31", .back = "main3"},
        {.label = "zoom42", .back = "main3"},
        {.label = "zoom2",  .back = "main3", .hints = {{4, "!i21_Hit"}},
         .puzzles = {opensWith("KAnim", HeartKey, "i21_Hit", {Lamp})}},
        {.label = "zoom13", .back = "main3", .sets = "Clue_saw5"},
        {.label = "zoom17", .back = "main3", .pickUps = {Orange}},
        {.label = "zoom18", .back = "main3", .hints = {{20, "!i31_Hit"}}, .puzzles = {opensWith("BAnim", Bottle, "i31_Hit", {Lion4})}},
        {.label = "zoom19", .back = "main3", .pickUps = {Cable}},
        {.label = "zoom24", .back = "main3", .puzzles = {opening("drawer", "puzzle_solvd1", {ChocolateC})}},
        {.label = "zoom30", .back = "main3",
         .puzzles = {opening("cupboard", "puzzle_solvd3", {Bowl, {Tong, "oc1"}})}},
        {.label = "zoom39", .back = "main3", .hints = {{15, "!dinksolved1"}}, .puzzles = {lionBoard}},

        {.label = "main4", .back = "main1"},
        {.label = "zoom33", .back = "main4"},
        {.label = "zoom43", .back = "main4", .pickUps = {Coconut}},
        {.label = "zoom44", .back = "main4", .pickUps = {{Lion3, "oc"}, {TrianglePiece, "oc1"}}},
        {.label = "zoom45", .back = "main4", .pickUps = {RicePacket}},
        {.label = "zoom46", .back = "main4", .pickUps = {Flask}},

        {.label = "iner1", .hints = {{3, "!i1_Hit"}}, .puzzles = {opensWith("CAnim", Hammer, "i1_Hit", {HeartKey})}},
        {.label = "iner2", .hints = {{18, "!i26_Hit"}}, .puzzles = {orange}},
        {.label = "iner3", .hints = {{19, "!i9_Hit"}}, .puzzles = {opensWith("PAnim", Scissor, "i9_Hit", {ChocolateA})}},
        {.label = "iner4", .sets = "Clue_saw8"},
        {.label = "iner5", .puzzles = {pressPoint("mit1", "mit_clk1"), pressPoint("mit2", "mit_clk2"),
                                      pressPoint("mit3", "mit_clk3"), pressPoint("mit4", "mit_clk4")}},
        {.label = "iner6", .hints = {{17, "!i15_Hit"}}, .puzzles = {cup}},
    };
    for (SceneDesign& view : boxViews())
        all.push_back(std::move(view));
    return all;
}

/// A box's hot spot leads to its lock until that is solved, and to the open box from then on.
std::vector<HotSpot> hotSpots() {
    std::vector<HotSpot> spots;
    for (const auto& [name, box] : {std::pair{"bzoom6", &boxes[0]}, std::pair{"bzoom10", &boxes[1]},
                                    std::pair{"bzoom16", &boxes[2]}, std::pair{"bzoom21", &boxes[3]},
                                    std::pair{"bzoom27", &boxes[4]}, std::pair{"bzoom29", &boxes[5]},
                                    std::pair{"bzoom35", &boxes[6]}}) {
        spots.push_back({name, {box->openView, box->solved}});
        spots.push_back({name, {box->lockView}});
    }
    return spots;
}

// clang-format on

} // namespace
} // namespace pellorin::level04

const pellorin::LevelDesign& pellorin::levelDesign() {
    static const LevelDesign design{
        .art = levelArt(),
        .settings = {.classSuffix = "4",
                     .firstRoomMarksSaved = false,
                     .solveDelay = 500ms,
                     .clockField = "timeText",
                     .offerClip = "oc"},
        .items = level04::items,
        .scenes = level04::scenes(),
        .hotSpots = level04::hotSpots(),
        .tallies = {{"Clue_saw9", "mit_clk1 mit_clk2 mit_clk3 mit_clk4"}},
    };
    return design;
}
