/*
 * Covers how a level's module gets from the shipped folder or the server into play, and what the
 * player can do when that fails or drags on. Levels 1 to 10 are shipped; later ones are requested
 * from the loopback server. Tests steer it with files, which sets the answers, and stallAt, the
 * share of each answer that is sent. The server runs on the game's scheduler, so raising stallAt
 * lets a stalled download go on during the next script command.
 */
#include "tests/support/game_test.h"

namespace pellorin {
namespace {

using Loading = GameTest;

TEST_F(Loading, LevelTenShipsAndElevenIsDownloadedAtEveryEntry) {
    server.files["Game11.so"] = signedAs("Game11", "Level");
    launchToLevel(10);
    play("expect visible LoaderBar1; expect text entry 10 english; tap leave");
    EXPECT_THAT(server.requests, IsEmpty());

    // The share counts the HTTP header too, so it lies a little above half for the bar to reach
    // 50.
    server.stallAt = 0.505;
    play("tap L11; expect frame LoaderBar 50");
    EXPECT_FALSE(shown("LoaderBar1"));
    EXPECT_FALSE(saved("isWaitingTimeRemove_level_11").toBool());
    server.stallAt = 1;
    play("expect text entry 11 english");
    EXPECT_TRUE(saved("isWaitingTimeRemove_level_11").isTrue());

    play("tap step; tap leave; expect frame L10.Mc 2; tap L11; expect text steps 1");
    // Two entries make two requests: the module is fetched again, while the step made before
    // leaving is kept.
    EXPECT_THAT(server.requests, ElementsAre("Game11.so", "Game11.so"));
}

TEST_F(Loading, AnythingButThisLevelsSignedModuleIsAFailedDownload) {
    const Bytes good = signedAs("Game11", "Level");
    Bytes altered = good;
    altered[good.size() / 2] = static_cast<Bytes::value_type>(~altered[good.size() / 2]);
    // Filled up to the limit before it is sealed and signed, with the right name and key, so that
    // size is what the case tests.
    Bytes padded = fixture("Level");
    padded.resize(largestSignedModule);

    const std::pair<const char*, Bytes> cases[]{
        {"another level", signedAs("Game12", "Level")},
        {"unsigned", fixture("Level")},
        {"a stranger's", signModule(fixture("Level"), "Game11", makeKeyPair().secret)},
        {"altered", altered},
        {"truncated", Bytes(good.begin(), good.end() - 1)},
        {"too large", signModule(seal(padded), "Game11", keys.secret)},
        {"another version",
         signModule(fixture("Level"), "Game11", keys.secret, moduleInterfaceVersion + 1)},
        {"no level", signedAs("Game11", "Promotion")},
        {"the other shape", signedAs("Game11", "Container")},
    };
    // An empty entry stops launchToLevel from adding a good module. The first download then fails
    // and leaves refresBtn for the loop to tap.
    server.files["Game11.so"] = {};
    launchToLevel(11);
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        server.files["Game11.so"] = file;
        play("tap refresBtn; expect visible txtInfo1");
        EXPECT_FALSE(shown("gameMc"));
    }
    // One request from the launch and one for each of the 9 cases make 10, so nothing is retried
    // without a tap.
    EXPECT_EQ(server.requests.size(), std::size(cases) + 1);
    EXPECT_FALSE(saved("isWaitingTimeRemove_level_11").toBool());

    server.files["Game11.so"] = good;
    play("tap refresBtn; expect text entry 11 english; tap leave");
}

TEST_F(Loading, ASlowDownloadSaysSoAndStartsNothingOnceThePlayerHasGoneHome) {
    server.stallAt = 0.5;
    launchToLevel(11);
    // The notice is due between 29500 and 30100.
    play("wait 29500");
    EXPECT_FALSE(shown("weak") || shown("Homebtn"));
    play("wait 600");
    EXPECT_TRUE(shown("weak"));

    play("tap Homebtn; tap L1");
    // Lets the rest of level 11 arrive while level 1 is open, which must stay open.
    server.stallAt = 1;
    play("expect text entry 1 english; wait 2000; expect text entry 1 english; tap leave");
    play("expect frame L11.Mc 1");
}

TEST_F(Loading, ASlowRetryGivesNoNoticeButStillAWayHome) {
    server.files["Game11.so"] = {};
    launchToLevel(11);
    play("expect visible txtInfo1");
    // The request is still read, but not one byte of the answer goes out.
    server.stallAt = 0;
    play("tap refresBtn; wait 30100");
    EXPECT_FALSE(shown("weak"));
    play("tap Homebtn; expect screen gameselection");
}

TEST_F(Loading, WithNothingToLoadTheErrorNoticeLeadsHomeOrToARetry) {
    const std::filesystem::path module = shipped.path() / "Game2.so";
    // Game2.so is a link in this test's own folder, so the fixture behind it is untouched.
    rename(module, shipped.path() / "away");
    launchToGrid();
    play("tap L11");
    EXPECT_TRUE(shown("txtInfo1")); // No server is set.

    play("tap Homebtn; tap L2; tap refresBtn; expect visible txtInfo1");
    rename(shipped.path() / "away", module);
    play("tap refresBtn; expect text entry 2 english");
}

} // namespace
} // namespace pellorin
