// The Toffee House. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/level04/items.h"

namespace pellorin::level04 {
namespace {

// clang-format off

// The names under the pointer are plain English, as the house's own labels are.
const std::vector<ItemDesign> items{
    {.item = Hammer, .taken = "hammer_taken1", .name = "Hammer"},
    {.item = Coconut, .taken = "coconut_taken1", .name = "Coconut"},
    {.item = Lion3, .taken = "lion_taken3", .name = "Symbol"},
    {.item = RicePacket, .taken = "packet_take1", .name = "Rice Packet"},
    {.item = Cup, .taken = "cup_taken1", .name = "Cup"},
    {.item = Flask, .taken = "flask_taken1", .name = "Flask"},
    {.item = StarKey, .taken = "key_taken2", .name = "Key"},
    {.item = RoundSymbol, .taken = "circle_taken1", .name = "Symbol"},
    {.item = TrianglePiece, .taken = "piece_taken1", .name = "Symbol"},
    {.item = SquarePiece, .taken = "piece_taken3", .name = "Symbol"},
};

// The hall

// The cable goes into its socket, and the switch turns the bulb on. Its first round of six faces
// plays out before the player can go on; from then on it goes round whenever the box is seen.
const Puzzle fuseBox{"WAnim", {
    {.by = Drop{{Cable}, "f"}, .sets = "i4_Hit", .rest = 14},
    {.by = Tap{"swt"}, .sets = "swt_clkd", .reveals = "Clue_saw2"}}};

/// A door of the lion cabinet, opened by the key with its keyhole's shape.
Puzzle cabinetDoor(Item key, Flag opened, Item behind) {
    return {"KAnim", {{.by = Drop{{key}, "f"}, .sets = opened, .offers = {behind}}}};
}

const Puzzle shapeBoard{"pinkAnim", {{
    .by = Sockets{.places = {{"i1", "pinkhit1", {TrianglePiece}}, {"i2", "pinkhit2", {HalfMoonPiece}},
                             {"i3", "pinkhit3", {SquarePiece}}},
                  .aimed = true},
    .sets = "pinksolved1", .offers = {StarKey}}}};

const std::vector<SceneDesign> scenes{
    {.label = "main1"},
    {.label = "zoom7",  .back = "main1", .hints = {{2, "!i4_Hit"}}, .puzzles = {fuseBox}},
    {.label = "zoom11", .back = "main1", .sets = "Clue_saw3"},
    {.label = "zoom22", .back = "main1", .pickUps = {Cup}},
    {.label = "zoom25", .back = "main1", .pickUps = {Hammer}},
    {.label = "zoom36", .back = "main1", .hints = {{12, "!i16_Hit"}},
     .puzzles = {cabinetDoor(CloverKey, "i16_Hit", SquarePiece)}},
    {.label = "zoom37", .back = "main1", .hints = {{13, "!pinksolved1"}}, .puzzles = {shapeBoard}},
    {.label = "zoom38", .back = "main1", .hints = {{14, "!i17_Hit"}},
     .puzzles = {cabinetDoor(StarKey, "i17_Hit", RoundSymbol)}},

    {.label = "main4", .back = "main1"},
    {.label = "zoom33", .back = "main4"},
    {.label = "zoom43", .back = "main4", .pickUps = {Coconut}},
    {.label = "zoom44", .back = "main4", .pickUps = {{Lion3, "oc"}, {TrianglePiece, "oc1"}}},
    {.label = "zoom45", .back = "main4", .pickUps = {RicePacket}},
    {.label = "zoom46", .back = "main4", .pickUps = {Flask}},
};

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
        .scenes = level04::scenes,
    };
    return design;
}
