/*
 * Tests how the save is copied to a backup and back, by the player's buttons and by the game
 * itself after completed levels. Each test puts prepared files in place, launches, plays and then
 * counts the completed levels in the files. The rule behind most of them is that the game's own
 * backup never replaces one that holds more, while the player's buttons may.
 */
#include "shell/saves/progress.h"
#include "tests/support/game_test.h"

namespace pellorin {
namespace {

class Backups : public GameTest {
protected:
    int completedInBackup() const { return countCompleted(recordIn(backupPath)); }
};

TEST_F(Backups, ARestoreBringsBackWhatWasBackedUp) {
    put(mainSavePath, saveWith(2, {{"tcoin", 70}}));
    launchToTitle();
    play("tap SaveMe; tap BKS; expect screen titlePage; expect hidden pros");
    EXPECT_EQ(bytesOf(backupPath), bytesOf(mainSavePath));

    put(mainSavePath, saveWith(0));
    launchToTitle();
    play("tap SaveMe; tap RS; expect visible RS_POP; expect screen titlePage");
    // The message over the title blocks the button beneath it, and a tap that cannot land throws.
    EXPECT_THROW(play("tap Titlecontinue34"), std::runtime_error);
    // The game in memory still has the empty progress. Its write on pausing must not replace the
    // restored file, which the next launch proves with 70 coins.
    play("background; tap continu; tap RS_CLOSE"); // A pause writes the save.
    EXPECT_TRUE(game().application.hasQuit);

    launchToGrid();
    play("expect text coinTxt 70; expect frame L2.Mc 3");
}

TEST_F(Backups, AMissingOrUnreadableBackupLeavesTheSaveAlone) {
    put(mainSavePath, saveWith(2));
    launchToTitle();
    play("tap SaveMe; tap RS; tap nofile.btnClose");
    put(backupPath, asBytes("rubbish"));
    play("tap RS; tap nofile.btnClose; tap ret; expect screen titlePage");
    EXPECT_EQ(countCompleted(recordIn(mainSavePath)), 2);
}

TEST_F(Backups, OnlyThePlayerMayReplaceABackupThatHoldsMore) {
    // The unreadable save makes the game start from nothing, so after one level it has 1 completed
    // against the backup's 3.
    put(mainSavePath, asBytes("rubbish"));
    put(backupPath, saveWith(3));
    launchToGrid();
    play("tap L1; tap finish");
    EXPECT_EQ(completedInBackup(), 3);

    play("back; tap BK_NOW; expect visible BK_NOW_COMP");
    EXPECT_EQ(completedInBackup(), 1);
    play("back; back; expect visible BK_NOW_COMP; tap enter_inside; back");
    EXPECT_FALSE(shown("BK_NOW_COMP"));
}

TEST_F(Backups, TheFirstTwoCompletionsBackUpAndEveryFifthReminds) {
    fakes.signedIn = true;
    launchToGrid();
    EXPECT_EQ(completedInBackup(), 0);
    play("tap L1");
    // The first two completions are backed up at once. The next three leave the backup at 2, and
    // the sixth brings the reminder, whose button saves all 6.
    for (const int backedUp : {1, 2, 2, 2, 2}) {
        play("tap finish");
        EXPECT_EQ(completedInBackup(), backedUp);
        EXPECT_FALSE(shown("infoback"));
        play("tap next_level");
    }
    play("tap finish; tap infoback.auto; expect hidden infoback");
    EXPECT_EQ(completedInBackup(), 6);
}

TEST_F(Backups, TheRemindersButtonBacksUpEvenOverABackupThatHoldsMore) {
    fakes.signedIn = true;
    put(mainSavePath, saveWith(5));
    put(backupPath, saveWith(9));
    launchToGrid();
    play("tap L6; tap finish; expect visible infoback");
    // Finishing the level made 6, fewer than 9, so the backup was left as it was until the button
    // is tapped.
    EXPECT_EQ(completedInBackup(), 9);
    play("tap infoback.auto; expect hidden infoback");
    EXPECT_EQ(completedInBackup(), 6);
}

TEST_F(Backups, WithoutPermissionTheButtonOnlyAsksForItAgain) {
    launch();
    game().files.setPermission(false);
    play("tap SaveMe; tap BKS; tap RS");
    EXPECT_FALSE(shown("nofile"));

    game().files.setPermission(true);
    // The first tap after permission is granted writes nothing yet; the second makes the backup.
    play("tap BKS");
    EXPECT_FALSE(exists(onDisk(backupPath)));
    play("tap BKS; expect screen titlePage");
    EXPECT_TRUE(exists(onDisk(backupPath)));
}

} // namespace
} // namespace pellorin
