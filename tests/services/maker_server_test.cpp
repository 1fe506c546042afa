/*
 * Runs the game against a local server that publishes a promotion alert, a signed promotion module
 * and a version record. A test puts files on the server, launches, lets the requests settle, and
 * then looks at the clips shown, the save, the opened links and the server's list of requests.
 * Progress on disk lasts from one launch to the next, so the order of announcements and starts
 * within a test matters. One test replaces the local server with a TLS server whose certificate
 * has no known issuer.
 */
#include "platform/core/owned.h"
#include "services/addresses.h"
#include "services/update_notice.h"
#include "tests/support/game_test.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

// The numbers are kept as text so that a test can also send an empty or malformed one.
struct Alert {
    std::string_view changed = "1";
    std::string_view showings = "2";
    std::string_view link = "https://other.example/";
    std::string game = "air.other";
};

class MakersServer : public GameTest {
protected:
    MakersServer() {
        servers.maker = server.address();
        // The signature covers a name as well as the module; the one expected for this file is
        // "landscape".
        server.files["landscape.so"] = signedAs("landscape", "Promotion");
    }

    void publish(const std::string& file, std::string_view text) {
        const ByteView bytes = asBytes(text);
        server.files[file].assign(bytes.begin(), bytes.end());
    }

    void announce(const Alert& alert) {
        publish("promotionAlert.xml",
                fmt::format(R"(<a><Changed id="{}"/><DispNum id="{}"/><NewLink id="{}"/>)"
                            R"(<PromoID id="{}"/></a>)",
                            alert.changed, alert.showings, alert.link, alert.game));
    }

    /// A mark for each of so many starts: 'P' with the promotion, '-' without.
    std::string starts(int count) {
        std::string marks;
        while (count-- > 0) {
            launchToGrid();
            // Lets the requests finish before looking, and before the next start of the count.
            play("settle");
            marks += shown("tryPromotion") != nullptr ? 'P' : '-';
        }
        return marks;
    }

    long downloads() const { return std::ranges::count(server.requests, "landscape.so"); }
};

TEST_F(MakersServer, APromotionShowsAtSoManyStartsAndIsReplacedWhenItChanges) {
    announce({.showings = "3"});
    // On a new save the first start shows nothing. The next three use up the three showings, all
    // from a single download.
    EXPECT_EQ(starts(6), "-PPP--");
    EXPECT_EQ(downloads(), 1);

    announce({.changed = "10", .showings = "2"});
    // A higher number brings the promotion back at the very next start, with a new count of
    // showings and a second download.
    EXPECT_EQ(starts(3), "PP-");
    EXPECT_EQ(downloads(), 2);

    // The numbers are compared by value: 9 is older than 10, though as text it would sort after
    // it.
    announce({.changed = "9", .showings = "2"});
    EXPECT_EQ(starts(1), "-");
    EXPECT_EQ(downloads(), 2);
}

TEST_F(MakersServer, SomeAlertsShowNothing) {
    for (const Alert& alert : {Alert{.showings = "0"}, Alert{.showings = ""},
                               Alert{.showings = "2 or so"}, Alert{.game = ownStoreId()}}) {
        // Each case begins with a new save. With Entry1 set, a good alert would show at the first
        // start already, so the '-' below is due to the alert.
        put(mainSavePath, saveWith(0, {{"Entry1", true}}));
        announce(alert);
        EXPECT_EQ(starts(1), "-") << alert.showings << ' ' << alert.game;
        // Only an alert that promotes this very game sets the block in the save; a bad count does
        // not.
        EXPECT_EQ(saved("BlockPromotion").isTrue(), alert.game == ownStoreId());
    }
}

TEST_F(MakersServer, AMalformedOrOversizedAnswerCountsAsNone) {
    const std::string opening = R"(<a><New id="99"/><DispNum id="5"/>)";
    // The first answer lacks its closing tag; the second is well formed but padded with a mebibyte
    // of spaces. Both carry the elements of the alert and of the version record, so one text
    // serves for either file.
    for (const std::string& answer : {opening, opening + std::string(1 << 20, ' ') + "</a>"}) {
        publish("promotionAlert.xml", answer);
        publish("Pellorin.xml", answer);
        launchToTitle();
        play("settle");
        EXPECT_FALSE(saved("Entry1").toBool());
        EXPECT_FALSE(shown("updateNotice"));
    }
    // Two files in each of two rounds: a refused answer is not asked for again.
    EXPECT_EQ(server.requests.size(), 4U);
}

TEST_F(MakersServer, AModuleSignedAsALevelIsRefusedAndNotKept) {
    announce({});
    server.files["landscape.so"] = signedAs("Game11", "Promotion");
    EXPECT_EQ(starts(2), "--");
    EXPECT_FALSE(exists(onDisk("landscape.so")));

    server.files["landscape.so"] = signedAs("landscape", "Promotion");
    // The refused module used up none of the two showings.
    EXPECT_EQ(starts(3), "PP-");
}

TEST_F(MakersServer, ThePromotionStandsOnTheGridAndOpensOnlyWebAddresses) {
    put(mainSavePath, saveWith(0, {{"Entry1", true}}));
    announce({.showings = "9"});
    // The alert has arrived by now, but the title page does not show the promotion; it appears on
    // the grid.
    launchToTitle();
    play("settle");
    EXPECT_FALSE(shown("tryPromotion"));
    play("tap Titlecontinue34; tap tryPromotion; tap Homebtn; tap Titlecontinue34");
    EXPECT_FALSE(shown("tryPromotion"));
    EXPECT_THAT(openedUrls(), ElementsAre("https://other.example/"));

    // With a link that is not a web address, both buttons still take the promotion away, but
    // nothing is opened.
    announce({.showings = "9", .link = "file:///etc/passwd"});
    for (const char* button : {"tap tryPromotion", "tap clsPromotion"}) {
        launchToGrid();
        play(button);
        EXPECT_FALSE(shown("tryPromotion"));
        EXPECT_THAT(openedUrls(), IsEmpty());
    }
}

TEST_F(MakersServer, ASilentServerDelaysNothing) {
    server.stallAt = 0;
    launchToGrid();
    play("tap L1; tap step");
    // The request did go out, so the level was opened and played without waiting for its answer.
    EXPECT_THAT(server.requests, Contains("promotionAlert.xml"));
}

TEST_F(MakersServer, ABadCertificateIsAFailedRequest) {
    const TemporaryFolder folder;
    const std::string command = fmt::format(
        "exec 2>&1; cd '{}' && openssl req -x509 -newkey ed25519 -nodes -keyout server.pem"
        " -out server.pem -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
        " && timeout 60 openssl s_server -accept 127.0.0.1:0 -www -naccept 2",
        folder.path().string());
    const Owned<FILE, pclose> output(popen(command.c_str(), "r"));
    std::array<char, 512> line{};
    const auto nextLine = [&] { return fgets(line.data(), line.size(), output.get()) != nullptr; };
    int port = 0;
    // The buffer starts out empty, so the first pass reads a line. If the output ends before a
    // port is printed, the assertion ends the test instead of looping.
    while (sscanf(line.data(), "ACCEPT 127.0.0.1:%d", &port) != 1)
        ASSERT_TRUE(nextLine()) << line.data();

    servers.maker = fmt::format("https://127.0.0.1:{}/", port);
    launchToTitle();
    play("settle");

    int refusals = 0;
    // Reads until the server exits and closes the pipe, so both connections have been counted.
    while (nextLine())
        refusals += std::string_view(line.data()).find("alert unknown ca") != std::string::npos;
    EXPECT_EQ(refusals, 2); // The alert and the version record.
}

TEST_F(MakersServer, TheTitleTellsOfANewerVersion) {
    publish("Pellorin.xml", R"(<a><New id="0.9"/></a>)");
    launchToTitle();
    play("settle");
    EXPECT_FALSE(shown("updateNotice"));

    publish("Pellorin.xml", R"(<a><New id="99.1"/></a>)");
    // Leaving the title and coming back is enough to notice the new record; no restart is needed.
    play("tap SaveMe; tap ret; tap goStoreBtn; tap closeBtn; expect hidden updateNotice");
    EXPECT_THAT(openedUrls(), ElementsAre(ownStorePage()));
}

TEST(Versions, CompareAsDotSeparatedNumbers) {
    EXPECT_TRUE(isNewerVersion("1.10", "1.9"));
    // A missing part counts as zero: 1.0.1 is newer than 1, while 1.9.0 below equals 1.9.
    EXPECT_TRUE(isNewerVersion("1.0.1", "1"));
    // A version with a part that is not a plain number is never newer, even 2.x, whose first part
    // is higher.
    for (const char* version : {"1.9", "1.9.0", "1.8.99", "", "2.x", "-2"})
        EXPECT_FALSE(isNewerVersion(version, "1.9")) << version;
}

} // namespace
} // namespace pellorin
