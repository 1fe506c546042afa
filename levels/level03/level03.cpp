// Band Practice. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/scene.h"
#include "levels/level03/items.h"
#include "levels/level03/marble_board.h"
#include "levels/level03/phone.h"
#include "levels/level03/scale.h"

namespace pellorin::level03 {
namespace {

// clang-format off

const std::vector<ItemDesign> items{
    {Arrow1, "arrow_taken1"}, {Arrow2, "arrow_taken2"}, {Arrow3, "arrow_taken3"},
    {Battery1, "battery_taken1"}, {Battery2, "battery_taken2"},
    {Stick1, "stick_taken1"}, {Stick2, "stick_taken2"},
    {LockerKey, "key_taken1"}, {DoorKey, "key_taken2"},
    {Knife, "knife_taken1"}, {Marbles, "balls_taken1"},

    {.item = Football,   .taken = "ball_taken1", .usedUpWhen = "num5_Corrected"},
    {.item = Basketball, .taken = "ball_taken2", .usedUpWhen = "num5_Corrected"},
    {.item = TennisBall, .taken = "ball_taken3", .usedUpWhen = "num5_Corrected"},

    {.item = PhoneNote, .taken = "cluepaper_taken1",     .view = "iner1", .usedUpWhen = "num_Typed"},
    {.item = PadNote,   .taken = "cluepaper_taken2",     .view = "iner2", .usedUpWhen = "puzzlesolved1"},
    {.item = Phone,     .taken = "cellphone_taken1",     .view = "iner3", .usedUpWhen = "num3_Corrected"},
    {.item = Clock,     .taken = "clock_taken1",         .view = "iner4", .usedUpWhen = "num4_Corrected"},
    {.item = Scale,     .taken = "weightmachine_taken1", .view = "iner5", .usedUpWhen = "num5_Corrected"},
    {.item = BeatNote,  .taken = "cluepaper_taken3",     .view = "iner6", .usedUpWhen = "puzzlesolved2"},
};

// The bedroom

const Puzzle targetBox{"box", {{
    .by = Sockets{{{"i1", "arrow_hit1", {Arrow1}}, {"i2", "arrow_hit2", {Arrow2}}, {"i3", "arrow_hit3", {Arrow3}}}},
    .sets = "arrowhitsolved", .reveals = "Clue1_Saw"}}};

// The note inside has the view iner2, which sets Clue2_Saw, the flag that arms beatBox. The chest
// therefore has to be opened before the phone can be won.
const Puzzle toyChest = dialLock({3, 4, 1, 2}, "", "num2_Corrected", {PadNote});
// Clue4_Saw comes from alarmClock once both batteries are in. The scale given here is what sets
// the three clue flags of sportsTrunk, and num4_Corrected also uses up the clock.
const Puzzle hourCabinet = dialLock({3, 1, 2}, "Clue4_Saw", "num4_Corrected", {Scale});

// The answer takes fourteen presses: button 1 twice, 2 three times, 3 four times and 4 five times.
// Those counts, 2, 3, 4 and 5, are also the answer of trumpetCase, which waits for the Clue9_Saw
// revealed here, so the two answers belong together. Clue8_Saw is set by iner6, the view of the
// BeatNote from the drums.
const Puzzle robot{"panel", {{
    .by = Presses{.buttonCount = 4, .answer = {1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4}, .armedBy = "Clue8_Saw"},
    .sets = "puzzlesolved2", .reveals = "Clue9_Saw"}}};

// Takes the key from trumpetCase and gives the knife that the pillow needs.
const Puzzle locker{"door", {{.by = Drop{{LockerKey}}, .sets = "key_hit1", .offers = {Knife}}}};

// The key turns in the close-up, and the door swings open in the room.
const Puzzle doorLock{"door", {{.by = Drop{{DoorKey}, "f"}, .sets = "key_hit2", .rest = 16, .leadsTo = {"main1"}}}};
// Tests the flag that doorLock sets, not the drop itself, so coming to main1 with key_hit2 already
// set ends the level too.
const Puzzle wayOut{"exit", {{.by = Arrival{"key_hit2"}, .then = [](Scene& scene) { scene.play().finish(0s); }}}};

// The music room

const Puzzle archersCupboard = dialLock({8, 9, 8}, "Clue1_Saw", "num1_Corrected", {PhoneNote});
// Clue3_Saw is revealed by the phone when its number is accepted. Solving this lock uses up the
// phone and gives the clock, whose batteries lead on to hourCabinet.
const Puzzle amplifier = dialLock({6, 1, 5, 8}, "Clue3_Saw", "num3_Corrected", {Clock});
// The three clue flags are set in scale.cpp, one for each ball weighed: Clue5_Saw for the tennis
// ball, Clue6_Saw for the basketball, Clue7_Saw for the football. Once num5_Corrected is set, the
// balls and the scale are used up.
const Puzzle sportsTrunk = dialLock({8, 6, 3}, "Clue5_Saw Clue6_Saw Clue7_Saw", "num5_Corrected", {Stick1});
// Clue9_Saw comes from the robot. The key inside fits the locker; the key to the way out is a
// different item, DoorKey.
const Puzzle trumpetCase = dialLock({2, 3, 4, 5}, "Clue9_Saw", "num6_Corrected", {LockerKey});

// Buttons 4 and 6 have no part in the answer. The puzzle is armed by looking at the PadNote, and
// its flag then uses that note up.
const Puzzle beatBox{"panel", {{
    .by = Presses{.buttonCount = 9, .answer = {1, 2, 3, 5, 7, 8, 9}, .armedBy = "Clue2_Saw"},
    .sets = "puzzlesolved1", .offers = {Phone}}}};

// Each place takes one particular stick. Stick2 lies in zoom2, but Stick1 is inside sportsTrunk,
// so the balls must be weighed before the drums can be finished.
const Puzzle drums{"drumset", {{
    .by = Sockets{{{"i1", "stick_hit1", {Stick1}}, {"i2", "stick_hit2", {Stick2}}}},
    .sets = "stickhitsolved", .offers = {BeatNote}}}};

// The knife comes from the locker, and the marbles are the first thing marbleCabinet asks for.
const Puzzle pillow{"pillow", {{.by = Drop{{Knife}}, .sets = "knife_hit1", .offers = {Marbles}}}};

const Puzzle marbleCabinet{"door", {
    {.by = Drop{{Marbles}}, .sets = "balls_hit1", .rest = 3},
    {.by = OneOff{armMarbleBoard}, .sets = "ram", .offers = {DoorKey}}}};

// In the hand

const Puzzle phone{"phone", {
    {.by = Tap{"mc"}, .sets = "open1", .rest = 2},
    {.by = OneOff{armPhone}, .sets = "num_Typed", .reveals = "Clue3_Saw"}}};

// The tap comes first and leaves the clip at frame 26; the battery places belong to the second
// step. The batteries are picked up in zoom13 and zoom14, one in each room's part of the level.
const Puzzle alarmClock{"clock", {
    {.by = Tap{"mc"}, .sets = "open2", .rest = 26},
    {.by = Sockets{{{"i1", "battery_hit1", {Battery1}}, {"i2", "battery_hit2", {Battery2}}}},
     .sets = "batteryhitsolved", .reveals = "Clue4_Saw"}}};

using enum Hint::Refresh;

// An item's .view names the scene that shows it: BeatNote has iner6, which sets Clue8_Saw and so
// arms the robot. Flags are spelt out again wherever they are used, so renaming num4_Corrected
// means changing hourCabinet, the clock's usedUpWhen and the hint of zoom11 together.
const std::vector<SceneDesign> scenes{
    {.label = "main1", .puzzles = {wayOut}},
    {.label = "zoom1",  .back = "main1", .pickUps = {Arrow1}},
    {.label = "zoom3",  .back = "main1", .pickUps = {Arrow3}},
    {.label = "zoom4",  .back = "main1", .hints = {{7, "!arrowhitsolved", AtRest}}, .puzzles = {targetBox}},
    {.label = "zoom6",  .back = "main1", .hints = {{6, "!num2_Corrected", AtRest}}, .puzzles = {toyChest}},
    {.label = "zoom9",  .back = "main1", .pickUps = {Football}},
    {.label = "zoom11", .back = "main1", .hints = {{1, "Clue4_Saw !num4_Corrected", AtRest}}, .puzzles = {hourCabinet}},
    {.label = "zoom13", .back = "main1", .pickUps = {Battery1}},
    {.label = "zoom18", .back = "main1", .hints = {{13, "Clue8_Saw !puzzlesolved2"}}, .puzzles = {robot}},
    {.label = "zoom20", .back = "main1", .puzzles = {locker}},
    {.label = "zoom23", .back = "main1", .puzzles = {doorLock}},

    {.label = "main2",  .back = "main1"},
    {.label = "zoom2",  .back = "main2", .pickUps = {Stick2}},
    {.label = "zoom5",  .back = "main2", .hints = {{8, "arrowhitsolved !num1_Corrected", AtRest}},
     .puzzles = {archersCupboard}},
    {.label = "zoom7",  .back = "main2", .hints = {{9, "Clue2_Saw !puzzlesolved1", AtRest}}, .puzzles = {beatBox}},
    {.label = "zoom8",  .back = "main2", .hints = {{10, "Clue3_Saw !num3_Corrected", AtRest}}, .puzzles = {amplifier}},
    {.label = "zoom10", .back = "main2", .pickUps = {TennisBall}},
    {.label = "zoom12", .back = "main2", .pickUps = {Arrow2}},
    {.label = "zoom14", .back = "main2", .pickUps = {Battery2}},
    {.label = "zoom15", .back = "main2", .hints = {{12, "Clue5_Saw Clue6_Saw Clue7_Saw !num5_Corrected", AtRest}},
     .puzzles = {sportsTrunk}},
    {.label = "zoom16", .back = "main2", .pickUps = {Basketball}},
    {.label = "zoom17", .back = "main2", .hints = {{5, "!stickhitsolved", AtRest}}, .puzzles = {drums}},
    {.label = "zoom19", .back = "main2", .hints = {{14, "puzzlesolved2 !num6_Corrected", AtRest}}, .puzzles = {trumpetCase}},
    {.label = "zoom21", .back = "main2", .hints = {{2, "!knife_hit1", AtRest}}, .puzzles = {pillow}},
    {.label = "zoom22", .back = "main2", .hints = {{15, "!balls_hit1", Never}}, .puzzles = {marbleCabinet}},

    {.label = "iner1", .sets = "Clue10_Saw"},
    {.label = "iner2", .sets = "Clue2_Saw"},
    {.label = "iner3", .hints = {{11, "Clue10_Saw !num_Typed"}}, .puzzles = {phone}},
    {.label = "iner4", .hints = {{3, "!batteryhitsolved", AtRest}}, .puzzles = {alarmClock}},
    {.label = "iner5", .hints = {{4, "!ball_hit1 !ball_hit2 !ball_hit3", Never}}, .script = setUpScale},
    {.label = "iner6", .sets = "Clue8_Saw"},
};

// clang-format on

} // namespace
} // namespace pellorin::level03

// The level04 source defines this same function, so a program can link only one of the two levels.
// It reads the tables above, which are built during static initialisation, so call it from main
// onwards.
const pellorin::LevelDesign& pellorin::levelDesign() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // good. The scriptFlags are set from code by setUpScale, not by a puzzle in the tables. The
    // solveDelay does not reach armMarbleBoard or armPhone, which pass delays of their own.
    static const LevelDesign design{
        .art = levelArt(),
        .settings = {.classSuffix = "10",
                     .slotCount = 66,
                     .scoreConstant = 1'000'000,
                     .firstRoomMarksSaved = false,
                     .tickMarksSaved = true,
                     .dialsWrap = true,
                     .solveDelay = 400ms,
                     .clockField = "timeText"},
        .items = level03::items,
        .scenes = level03::scenes,
        .scriptFlags = {"ball_hit1", "ball_hit2", "ball_hit3", "Clue5_Saw", "Clue6_Saw",
                        "Clue7_Saw"},
    };
    return design;
}
