/*
 * Checks the files the shell keeps: the main save, the ten group files with the levels' states,
 * the damaged copies, and the legacy and backup saves it may start from. Tests put files in the
 * home folder before a launch and afterwards read the disk, not the game's memory. The folder
 * lasts through all launches of a test unless emptyHome clears it, so a later launch meets what an
 * earlier one wrote.
 */
#include "shell/saves/progress.h"
#include "tests/support/game_test.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

using namespace std::string_view_literals;
using Saves = GameTest;

TEST_F(Saves, TheFirstStartWritesEveryFileAndLeavesTheSoundOn) {
    launchToTitle();
    // The list is exact: tcoin is not there yet and is written only by the time the grid has
    // opened, as checked below.
    EXPECT_THAT(recordIn(mainSavePath).keys(),
                testing::UnorderedElementsAre("data", "effectsoundoff", "firstTime", "newGift",
                                              "isGiftBoxAvaiable"));
    for (const char* range : {"1to50", "51to100", "101to150", "151to200", "201to250", "251to300",
                              "301to350", "351to400", "401to450", "451to501"})
        EXPECT_THAT(recordIn(fmt::format("File{}.conf", range)).keys(), IsEmpty());

    launchToGrid();
    play("expect frame btnMute 1");
    EXPECT_TRUE(recordIn(mainSavePath).has("tcoin"));
}

// The bytes use forms a reader must resolve: languge refers back to the string german, and mirror
// to the object under completed. The sv suffix matters because the data holds zero bytes, at which
// a plain C string would end.
TEST_F(Saves, AnotherEncodersSaveRestoresAndKeepsItsUnknownKeys) {
    // clang-format off
    put(mainSavePath, asBytes(
        "\x0A\x0B\x01"
        "\x0B" "tcoin"          "\x05\x40\x5E\0\0\0\0\0\0"                 // 120, as a double
        "\x13" "completed"      "\x0A\x01" "\x0D" "Game21" "\x03\x01"      // traits by reference
        "\x1D" "LastEntryLevel" "\x05\x40\x34\0\0\0\0\0\0"                 // 20
        "\x0B" "motto"          "\x06\x0D" "german"
        "\x0F" "languge"        "\x06\x0A"                                 // a string by reference
        "\x13" "LangEnter"      "\x03"
        "\x0D" "mirror"         "\x0A\x02"                                 // an object by reference
        "\x09" "born"           "\x08\x01\x42\x70\x12\x34\x56\0\0\0"       // a date
        "\x01"sv));
    // clang-format on
    launchToTitle();
    play("tap Titlecontinue34; expect text coinTxt 120");
    // Level 20 was entered last, 21 is completed and 22 is neither.
    play("expect frame L20.Mc 4; expect frame L21.Mc 3; expect frame L22.Mc 1");
    play("expect frame btnMute 2"); // A save without the key means off.
    EXPECT_EQ(shown("dragger")->language(), Language::German);

    // The bytes above have no playclicked, so finding it proves that the game has rewritten the
    // file. Without that, the checks below would only read back the test's own input.
    ASSERT_TRUE(saved("playclicked").isTrue());
    EXPECT_EQ(saved("motto").toText(), "german");
    EXPECT_TRUE(saved("mirror").record()->get("Game21").isTrue());
    EXPECT_THAT(std::string(asText(bytesOf(mainSavePath))),
                testing::HasSubstr("born\x08\x01\x42\x70\x12\x34\x56"));
}

TEST_F(Saves, DamagedFilesAreKeptBeforeTheyAreReplaced) {
    // Breaks off in the middle of the key tcoin.
    put(mainSavePath, asBytes("\x0A\x0B\x01\x0Btco"));
    put("File1to50.conf", asBytes("\x04\x07")); // A number, not a record.
    put("File51to100.conf", asBytes(""));
    launchToGrid();

    EXPECT_EQ(asText(bytesOf(mainSavePath + ".damaged")), "\x0A\x0B\x01\x0Btco");
    EXPECT_EQ(asText(bytesOf("File1to50.conf.damaged")), "\x04\x07");
    // An empty file has nothing worth keeping, so no copy is made.
    EXPECT_FALSE(exists(onDisk("File51to100.conf.damaged")));
    // The damaged save counted as none, so launchToGrid had to confirm a language, which set this
    // key in the new file.
    EXPECT_TRUE(saved("LangEnter").isTrue());
}

TEST_F(Saves, LevelStatesInAnOldMainSaveMoveToTheirGroupsOnce) {
    const auto steps = [](int count) { return recordOf({{"steps", count}}); };
    // Game7 is in both files, with 1 step here and 7 in the main save, and the main save wins.
    // Game8 is only here and must survive the move.
    put("File1to50.conf", recordOf({{"Game7", steps(1)}, {"Game8", steps(8)}}));
    // Extra keys are applied last, so firstTime ends up false although saveWith sets it to true.
    put(mainSavePath, saveWith(0, {{"firstTime", false}, {"Game7", steps(7)}}));
    launchToGrid();
    play("tap L8; expect text steps 8; tap leave");
    play("tap L7; expect text steps 7; tap step; tap leave");

    // Level 7 was stored with 7 + 1 = 8 steps. A second move would bring back 7.
    launchToGrid();
    play("tap L7; expect text steps 8");
}

TEST_F(Saves, EachLevelIsStoredInItsGroupsFile) {
    const std::pair<int, const char*> cases[]{{50, "File1to50.conf"},
                                              {51, "File51to100.conf"},
                                              {450, "File401to450.conf"},
                                              {451, "File451to501.conf"},
                                              {501, "File451to501.conf"}};
    for (const auto& [level, file] : cases) {
        launchToLevel(level);
        play("tap step; tap leave");
        EXPECT_TRUE(recordIn(file).has(levelKey(level))) << level;
    }
    // Group files outlast the launches in the loop, so levels 451 and 501 are both in this one.
    EXPECT_EQ(recordIn("File451to501.conf").keys().size(), 2U);
}

TEST_F(Saves, TheStartTakesAnOutsideSaveOnlyWhereItsOwnIsWanting) {
    // Drops everything but the completed levels; lacking tcoin is what makes a save a candidate
    // for recovery.
    const auto withoutBalance = [](const Record& save) {
        return recordOf({{"completed", save.get("completed")}});
    };
    const Record own = saveWith(1);
    const Record ownWithoutBalance = withoutBalance(own);
    const Record none;
    // The expected count tells which save was taken: in the first rows the game's own holds 1
    // level, the legacy save 2 and the backup 3. Without permission neither outside save may be
    // used, which leaves 0 if there is no own save. In recovery the backup must hold more: 1 level
    // does not replace 4.
    const struct {
        const char* what;
        Record save, legacy, backup;
        bool permitted;
        int completed;
    } cases[]{
        {"a save is in place", own, saveWith(2), saveWith(3), true, 1},
        {"an update", none, saveWith(2), saveWith(3), true, 2},
        {"a new installation", none, none, saveWith(3), true, 3},
        {"no permission", none, saveWith(2), saveWith(3), false, 0},
        {"recovery", ownWithoutBalance, none, saveWith(3), true, 3},
        {"recovery from a backup that holds less", withoutBalance(saveWith(4)), none, saveWith(1),
         true, 4},
        {"recovery from a backup that holds as much", withoutBalance(saveWith(1)), none,
         saveWith(1, {{"tcoin", 30}}), true, 1},
        {"recovery without permission", ownWithoutBalance, none, saveWith(3), false, 1},
        {"neither has a balance", ownWithoutBalance, none, recordOf({{"okay", true}}), true, 1},
    };
    for (const auto& [what, save, legacy, backup, permitted, completed] : cases) {
        SCOPED_TRACE(what);
        emptyHome();
        for (const auto& [path, record] :
             {std::pair(mainSavePath, save), {legacySavePath, legacy}, {backupPath, backup}})
            if (!record.isSameAs(none))
                put(path, record);
        launch();
        // Has to come between launch and play: time stands still after launch, so the start has
        // not yet looked for outside saves.
        game().files.setPermission(permitted);
        play("expect screen titlePage");

        EXPECT_EQ(countCompleted(recordIn(mainSavePath)), completed);
        // The legacy file disappears only when its 2 levels were taken over. The backup stays in
        // every case.
        EXPECT_EQ(exists(onDisk(legacySavePath)), !legacy.isSameAs(none) && completed != 2);
        EXPECT_TRUE(exists(onDisk(backupPath)));
    }
}

TEST_F(Saves, RecoveryNeverPutsABadBackupInPlace) {
    // Has no tcoin, so the start tries to recover and meets the unreadable backup.
    put(mainSavePath, recordOf({{"LastEntryLevel", 9}}));
    put(backupPath, asBytes("rubbish"));
    launchToTitle();
    EXPECT_EQ(saved("LastEntryLevel").toInt(), 9);
}

} // namespace
} // namespace pellorin
