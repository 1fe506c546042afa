/*
 * Runs short scripts through `Script` and `Driver` against a small made-up room, then checks the
 * error, the printed output and what the room heard. The room's art is constant; `createRoom`
 * turns it into clips, makes two of them unreachable and records clicks and the loss of focus in
 * `heard`. Both `heard` and `out` gather over all the scripts that one test plays.
 */
#include "tools/common/temporary_folder.h"
#include "tools/common/whole_file.h"
#include "tools/driver/script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pellorin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

ClipArt spot(std::string name, Rect place) {
    return {.name = std::move(name), .touch = Touch::Spot, .content = Area{{place}}};
}

// Later children lie over earlier ones. The rug spans 400 to 500 across and 100 to 200 down and so
// hides the whole coin, while the letter leaves the drawer free from 100 to 150 and from 250 to
// 300. These places decide the expected errors below.
const ClipArt room{.frameCount = 2,
                   .labels = {{"hall", 1}, {"cellar", 2}},
                   .children = {
                       {.name = "desk", .children = {spot("drawer", {100, 100, 200, 100})}},
                       spot("letter", {150, 100, 100, 100}), // Over the middle of the drawer.
                       spot("coin", {420, 120, 50, 50}),
                       spot("rug", {400, 100, 100, 100}),
                       spot("moon", {900, 100, 50, 50}),
                       spot("ghost", {600, 100, 50, 50}),
                       spot("frozen", {700, 100, 50, 50}),
                       {.name = "wall", .content = Picture{.shape = {{0, 300, 50, 50}}}},
                   }};

class DriverTest : public testing::Test {
protected:
    std::unique_ptr<Clip> createRoom(const Platform& platform) {
        auto root = std::make_unique<Clip>(platform.stage, room);
        root->child("ghost").hide();
        root->child("frozen").setInputEnabled(false);
        // Listening at the root also catches clicks on things inside it, and the event's target
        // tells which one was hit.
        root->keep(root->listen(Pointer::Click, [this](const PointerEvent& event) {
            heard.push_back(event.target.name());
        }));
        root->keep(platform.application.deactivated.connect([this] { heard.push_back("away"); }));
        return root;
    }

    // Asked of the driver on each call, because after `restart` the room begins afresh.
    Clip& root() { return driver.game().stage.root(); }

    /// The error; empty if there is none.
    std::string play(const std::string& commands) try {
        std::istringstream lines(commands);
        // "script" is the name that stands before the line number in errors.
        Script(driver, out).run(lines, "script");
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }

    std::vector<std::string> heard;
    std::ostringstream out;
    TemporaryFolder home;
    // Declared last and so destroyed first: the game's handlers write to `heard`, and the driver
    // is built from the path of `home`.
    Driver driver{{.home = home.path()}, std::bind_front(&DriverTest::createRoom, this)};
};

TEST_F(DriverTest, TapsWhereTheThingIsOnTop) {
    // The letter covers the drawer's middle, so the tap must find a free place. The point (440,
    // 140) lies in both coin and rug and goes to the rug. `targets` leaves out whatever is hidden,
    // covered, off the stage, switched off or without touch.
    EXPECT_EQ(play("tap desk.drawer # At its edge.\n\n tap letter x2\n tap 440 140\n targets"), "");
    EXPECT_THAT(heard, ElementsAre("drawer", "letter", "letter", "rug"));
    EXPECT_EQ(out.str(), "target desk.drawer 100 100 200 100\n"
                         "target letter 150 100 100 100\n"
                         "target rug 400 100 100 100\n");
}

TEST_F(DriverTest, FailsWithTheLineAndTheReason) {
    // "esk.drawer" shows that a path must match whole names, not just the tail of one. For a drag,
    // the reason may concern the place where it ends.
    const std::pair<std::string, std::string> cases[]{
        {"tap unicorn", "cannot reach unicorn: there is no such thing"},
        {"tap esk.drawer", "cannot reach esk.drawer: there is no such thing"},
        {"tap ghost", "cannot reach ghost: it is hidden"},
        {"tap coin", "cannot reach coin: it is covered by 'rug'"},
        {"tap moon", "cannot reach moon: it is off the stage"},
        {"tap frozen", "cannot reach frozen: input is switched off"},
        {"tap wall", "cannot reach wall: it takes no taps"},
        {"tap item:3", "item:3 is not held"},
        {"drag rug ghost", "ghost: it is hidden"},
        {"drag rug moon", "moon: it is off the stage"},
        {"expect screen cellar", "it is 'hall'"},
        {"expect visible ghost", "it is 'hidden'"},
        {"expect hidden rug", "it is 'visible'"},
        {"expect frame rug 2", "it is '1'"},
        {"expect miracle now", "cannot make sense of miracle"},
        {"dance", "there is no such command"},
        {"tap 10", "the command needs more"},
        {"tap rug x", "cannot make sense of x"},
        {"wait soon", "cannot make sense of soon"},
        {"settle down", "cannot make sense of down"},
        {"include nothing", "cannot read nothing"},
    };
    for (const auto& [command, reason] : cases)
        EXPECT_EQ(play("# A comment.\n" + command + "\ntap rug"),
                  "script:2: " + command + ": " + reason);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(DriverTest, WaitsForAThingButNotForEver) {
    // Both timers start now. The tap is patient enough for the first; the next `expect` gives up
    // before the second is due, and only the further wait brings it within reach.
    root().after(15s, [this] { root().child("ghost").show(); });
    root().after(60s, [this] { root().gotoAndStop("cellar"); });
    EXPECT_EQ(play("tap ghost"), "");
    EXPECT_THAT(play("expect screen cellar"), EndsWith("it is 'hall'"));
    EXPECT_EQ(play("wait 10000\n expect screen cellar"), "");

    // The room has two frames and keeps moving between them, so it never settles.
    root().play();
    EXPECT_THAT(play("settle"), EndsWith("the game does not come to rest"));
}

TEST_F(DriverTest, ADragEndsCentreOverCentre) {
    Clip& drawer = root().child("desk.drawer");
    // The press lands beside the letter and thus off the drawer's centre, yet the drawer's centre
    // must end on the rug's: 400 + 50 and 100 + 50. The bare name is enough to find a thing inside
    // the desk.
    drawer.onPress([&] { drawer.keep(drawer.stage().startDrag(drawer, {})); });
    EXPECT_EQ(play("drag drawer rug"), "");
    EXPECT_EQ(drawer.bounds().centre(), (Point{450, 150}));
}

TEST_F(DriverTest, ARestartTellsTheGameNothing) {
    // Leaving the first screen makes the later `expect screen hall` prove that the room is new.
    root().gotoAndStop("cellar");
    driver.game().application.quit();
    EXPECT_THAT(play("tap rug"), EndsWith("the game has quit"));
    EXPECT_EQ(play("restart\n expect screen hall\n tap rug\n background"), "");
    // A single "away", after the rug, comes from `background`; neither the quitting nor the
    // restart may add one.
    EXPECT_THAT(heard, ElementsAre("rug", "away"));
}

TEST_F(DriverTest, IncludesLieBesideTheirScriptAndMayNotLoop) {
    writeWholeFile(home.path() / "first", asBytes("include more/second\n include first"));
    writeWholeFile(home.path() / "more/second", asBytes("tap rug"));
    // "more/second" is found from the folder of "first", not from the working folder.
    EXPECT_THAT(play("include " + (home.path() / "first").string()),
                EndsWith("first includes itself"));
    // The rug was tapped once, so the loop is noticed when its line is reached and the lines
    // before it have run.
    EXPECT_THAT(heard, ElementsAre("rug"));
}

} // namespace
} // namespace pellorin
