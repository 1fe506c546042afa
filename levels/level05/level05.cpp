// The Old Hideout. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/scene.h"
#include "levels/level05/items.h"

namespace pellorin::level05 {
namespace {

// clang-format off

const std::vector<ItemDesign> items{
    {.item = Hammer, .taken = "hammer_taken1", .name = "Hammer"},
    {.item = Cutter, .taken = "cutter_taken1", .name = "Cutter"},
    {.item = Wire, .taken = "wire_taken1", .view = "iner2", .usedUpWhen = "num1_Corrected", .name = "Wire"},
    {.item = RoundEye, .taken = "eye_taken1", .name = "Eye"},
    {.item = Spanner, .taken = "spanner_taken1", .name = "Spanner"},
    {.item = Rope, .taken = "rope_taken1", .name = "Rope"},
    {.item = ChestKey, .taken = "key_taken1", .name = "Key"},
    {.item = SkullToken, .taken = "skull_taken1", .name = "Skull symbol"},
    {.item = StarEye, .taken = "eye_taken2", .name = "Eye"},
    {.item = Crowbar, .taken = "crowbar_taken1", .name = "Crowbar"},
    {.item = SprayCan, .taken = "spray_taken1", .name = "Spray"},
    {.item = BrokenKey, .taken = "wood_taken1", .name = "Key"},
    {.item = Ball, .taken = "wood_taken2", .name = "Ball"},
    {.item = Stick, .taken = "stick_taken1", .name = "Stick"},
    {.item = PaintGun, .taken = "rope_taken2", .view = "iner1", .usedUpWhen = "num3_Corrected", .name = "Gun"},
    {.item = DiamondEye, .taken = "eye_taken3", .name = "Eye"},
    {.item = FireExtinguisher, .taken = "fireextinguisher_taken1", .name = "Fireextinguisher"},
    {.item = CrescentEye, .taken = "eye_taken4", .name = "Eye"},
    {.item = SunDisc, .taken = "flower_taken1", .name = "Symbol"},
    {.item = IronKey, .taken = "key_taken2", .name = "Key"},
};

/// Takes one item, plays, and then offers the next thing in the chain.
Puzzle fixture(std::string_view clip, Item takes, Flag used, std::vector<Offer> then,
               std::string_view area = {}) {
    return {clip, {{.by = Drop{{takes}, area}, .sets = used, .offers = std::move(then)}}};
}

/// Takes one item, and shows a clue where it comes to rest.
Puzzle clueFixture(std::string_view clip, Item takes, Flag used, Flag clue,
                   std::string_view area = {}) {
    return {clip, {{.by = Drop{{takes}, area}, .sets = used, .reveals = clue}}};
}

// The bead lock counts the beads between the knots of the wire, from its hook.
const Puzzle beadLock = dialLock({3, 3, 4, 5, 3}, "Clue1_Saw", "num1_Corrected", {RoundEye});
// The sign lock shows the signs behind the plaster: moon, fish, star, anchor.
const Puzzle signLock = dialLock({1, 3, 2, 4}, "Clue2_Saw", "num2_Corrected", {PaintGun});
// The paint lock has the digits sprayed onto the gun's ammo box: 9 3 5 1 4.
const Puzzle paintLock = dialLock({10, 4, 6, 2, 5}, "Clue3_Saw", "num3_Corrected", {DiamondEye});
// The skull lock has the digits on the skull lantern's teeth: 8 5 6 7 9.
const Puzzle skullLock = dialLock({9, 6, 7, 8, 10}, "Clue4_Saw", "num5_Corrected", {CrescentEye});

// The drums are right when they make the picture of the fire extinguisher whole.
const Puzzle drums{"box", {{
    .by = Dials{.answer = {5, 4, 4, 4, 4, 4, 4, 1, 1, 4, 4}}, .sets = "num4_Corrected",
    .skip = 400ms, .offers = {FireExtinguisher}}}};

// The ball sits in its cup beside the drums; it opens nothing.
const Puzzle ballCup{"box1", {{
    .by = Drop{.items = {Ball}, .on = "hit", .needs = "!num4_Corrected"}, .sets = "button_hit1",
    .rest = 2}}};

const Puzzle mask{"box", {{
    .by = Sockets{{{"i1", "eye_hit1", {RoundEye}}, {"i2", "eye_hit2", {StarEye}},
                   {"i3", "eye_hit3", {DiamondEye}}, {"i4", "eye_hit4", {CrescentEye}}}},
    .sets = "eyesolved", .offers = {SunDisc}}}};

void leave(Scene& scene) { scene.play().finish(0s); }

const Puzzle exitDoor{"door", {
    {.by = Drop{{IronKey}}, .sets = "key_hit2", .then = leave},
    // For a game that was stored while the door was opening.
    {.by = Arrival{"key_hit2"}, .then = leave}}};

const std::vector<SceneDesign> scenes{
    // The front vault
    {.label = "main1", .puzzles = {exitDoor}},
    {.label = "zoom2",  .back = "main1", .hints = {{6, "!hammer_hit1"}},
     .puzzles = {fixture("wall", Hammer, "hammer_hit1", {Cutter})}},
    {.label = "zoom5",  .back = "main1", .pickUps = {Spanner}},
    {.label = "zoom7",  .back = "main1", .hints = {{1, "!rope_hit1"}},
     .puzzles = {fixture("box", Rope, "rope_hit1", {ChestKey})}},
    {.label = "zoom8",  .back = "main1", .hints = {{9, "!key_hit1"}},
     .puzzles = {fixture("box", ChestKey, "key_hit1", {SkullToken})}},
    {.label = "zoom13", .back = "main1", .pickUps = {Hammer}},
    {.label = "zoom15", .back = "main1", .hints = {{11, "Clue2_Saw !num2_Corrected"}}, .puzzles = {signLock}},
    {.label = "zoom17", .back = "main1", .hints = {{21, "!num4_Corrected"}}, .puzzles = {drums, ballCup}},
    {.label = "zoom20", .back = "main1", .hints = {{15, "!eye_hit1"}}, .puzzles = {mask}},
    // The corner by the steps; it keeps the way back of the scene before it.
    {.label = "zoom22", .back = "main1", .keepsBack = true, .pickUps = {BrokenKey}},

    // The back vault
    {.label = "main2"},
    {.label = "zoom1",  .back = "main2", .pickUps = {Ball}},
    {.label = "zoom3",  .back = "main2", .records = false, .hints = {{22, "!cutter_hit1"}},
     .puzzles = {fixture("light", Cutter, "cutter_hit1", {Wire})}},
    {.label = "zoom4",  .back = "main2", .hints = {{7, "Clue1_Saw !num1_Corrected"}}, .puzzles = {beadLock}},
    {.label = "zoom6",  .back = "main2", .hints = {{8, "!spanner_hit1"}},
     .puzzles = {fixture("box", Spanner, "spanner_hit1", {Rope})}},
    {.label = "zoom9",  .back = "main2", .hints = {{10, "!skull_hit1"}},
     .puzzles = {fixture("box", SkullToken, "skull_hit1", {StarEye})}},
    {.label = "zoom10", .back = "main2", .pickUps = {Stick}},
    {.label = "zoom11", .back = "main2", .hints = {{2, "!crowbar_hit1"}},
     .puzzles = {fixture("box", Crowbar, "crowbar_hit1", {SprayCan}, "m")}},
    // Under the table of zoom10; it keeps the way back of the scene before it.
    {.label = "zoom12", .back = "main2", .keepsBack = true, .pickUps = {Crowbar}},
    {.label = "zoom14", .back = "main2", .hints = {{3, "!stick_hit1"}},
     .puzzles = {clueFixture("wall", Stick, "stick_hit1", "Clue2_Saw", "m")}},
    {.label = "zoom16", .back = "main2", .hints = {{12, "Clue3_Saw !num3_Corrected"}}, .puzzles = {paintLock}},
    {.label = "zoom18", .back = "main2", .hints = {{4, "!fireextinguisher_hit1"}},
     .puzzles = {clueFixture("skull", FireExtinguisher, "fireextinguisher_hit1", "Clue4_Saw")}},
    {.label = "zoom19", .back = "main2", .hints = {{13, "Clue4_Saw !num5_Corrected"}}, .puzzles = {skullLock}},
    {.label = "zoom21", .back = "main2", .hints = {{14, "!flower_hit1"}},
     .puzzles = {fixture("statue", SunDisc, "flower_hit1", {IronKey})}},

    // The paint gun and the wire, pressed in the strip
    {.label = "iner1", .hints = {{5, "!spray_hit1"}},
     .puzzles = {clueFixture("box", SprayCan, "spray_hit1", "Clue3_Saw")}},
    {.label = "iner2", .sets = "Clue1_Saw"},
};

// clang-format on

} // namespace
} // namespace pellorin::level05

const pellorin::LevelDesign& pellorin::levelDesign() {
    static const LevelDesign design{
        .art = levelArt(),
        .settings = {.classSuffix = "5",
                     .firstRoomMarksSaved = false,
                     .tickMarksSaved = true,
                     .dialsWrap = true,
                     .solveDelay = 400ms,
                     .playButton = "playbtn1",
                     .clockField = "timeText"},
        .items = level05::items,
        .scenes = level05::scenes,
    };
    return design;
}
