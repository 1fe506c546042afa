/*
 * Runs the real shell without a display, from folders made for one test. The constructor fills the
 * shipped folder with links, launch starts or restarts the driver, and the launchTo methods build
 * on one another: title, grid, then level. play feeds commands to the driver, while the file
 * helpers go straight to the home folder. The loopback server is served from the game's own
 * scheduler, so it makes progress only while game time passes.
 */
#include "tests/support/game_test.h"

#include "platform/core/split.h"
#include "platform/data/amf3.h"
#include "services/desktop/stand_ins.h"
#include "tools/common/whole_file.h"
#include "tools/driver/lookout.h"
#include "tools/driver/script.h"

#include <fmt/format.h>

#include <iostream>

namespace pellorin {
namespace {

std::filesystem::path fixtureFile(std::string_view module) {
    return programFolder() / "fixtures" / fmt::format("{}.so", module);
}

} // namespace

Record recordOf(Keys keys) {
    Record record;
    for (const auto& [key, value] : keys)
        record.set(key, value);
    return record;
}

Record saveWith(int completed, Keys more) {
    Record map;
    // With completed at 2 the map holds Game1 and Game2; with 0 it is empty and okay is false.
    for (int level = 1; level <= completed; ++level)
        map.set(fmt::format("Game{}", level), true);
    Record save = recordOf({{"completed", map}, {"tcoin", 0}, {"okay", completed > 0}});
    // LangEnter spares launchToGrid the language question, and effectsoundoff set to true means
    // that the sound is on.
    for (const char* marker :
         {"firstTime", "newGift", "playclicked", "LangEnter", "effectsoundoff"})
        save.set(marker, true);
    // Comes last so that a test can override the values above, such as tcoin or firstTime.
    for (const auto& [key, value] : more)
        save.set(key, value);
    return save;
}

GameTest::GameTest() {
    // Links let a test remove or rename modules in its own folder without touching the build.
    // Names starting with Game are skipped because the loop below makes those, all from one
    // fixture.
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(programFolder()))
        if (file.extension() == moduleExtension && !file.stem().string().starts_with("Game"))
            create_symlink(file, shipped.path() / file.filename());
    for (int level = 1; level <= 10; ++level)
        create_symlink(fixtureFile("Level"), shipped.path() / fmt::format("Game{}.so", level));
}

std::unique_ptr<Clip> GameTest::createRoot(const Platform& platform) {
    std::unique_ptr<Clip> shell =
        createShellWith(platform,
                        outside == Outside::Fakes      ? fakes.connect()
                        : outside == Outside::StandIns ? desktopStandIns(platform)
                                                       : OutsideServices(),
                        servers);
    // Serves the network every 10 ms of game time. The shell keeps the timer, so each new root
    // needs its own.
    shell->keep(platform.stage.scheduler().every(10ms, [this] { server.serve(); }));
    return shell;
}

void GameTest::launch() {
    // The folders and the key are fixed when the driver is made. createRoot runs for each start,
    // which is why outside and servers count from the next launch.
    if (driver_)
        driver_->restart();
    else
        driver_.emplace(HeadlessOptions{home_.path(), shipped.path(), keys.verifying},
                        [this](const Platform& platform) { return createRoot(platform); });
}

void GameTest::launchToTitle() {
    launch();
    play("expect screen titlePage");
}

void GameTest::launchToGrid() {
    launchToTitle();
    play("tap Titlecontinue34");
    // The language screen comes up only while no language is confirmed, as on a first start.
    if (driver_->screen() == "lang")
        play("tap Titlecontinue");
    play("expect screen gameselection");
}

void GameTest::launchToLevel(int level, Record save) {
    const std::string name = fmt::format("Game{}", level);
    const bool inContainer = (level >= 292 && level <= 301) || level == 501;
    // try_emplace leaves a file that the test has already put there, even an empty one.
    server.files.try_emplace(name + ".so", signedAs(name, inContainer ? "Container" : "Level"));
    servers.levels = server.address();

    save.set("LastEntryLevel", level);
    // Replaces the main save only; group files from earlier launches stay.
    put(mainSavePath, save);
    launchToGrid();
    play(fmt::format("tap L{}", level));
}

void GameTest::play(std::string_view commands) {
    for (const std::string_view command : split(commands, ";")) {
        try {
            Script(*driver_, std::cout).runLine(command);
        } catch (const std::exception& error) {
            // Names the failing command and the whole script. Tests that expect a tap to fail rely
            // on this type.
            throw std::runtime_error(
                fmt::format("'{}' in '{}': {}", command, commands, error.what()));
        }
    }
}

const Clip* GameTest::shown(std::string_view name) {
    return lookout::shown(game().stage, name);
}

std::vector<std::string> GameTest::openedUrls() {
    return std::exchange(game().application.openedUrls, {});
}

std::filesystem::path GameTest::onDisk(const std::string& path) const {
    // DiskFiles is used just to map a path as the game does, so its scheduler never has to run.
    Scheduler unused;
    return DiskFiles(unused, home_.path()).locate(path);
}

Bytes GameTest::bytesOf(const std::string& path) const {
    return readFile(onDisk(path)).value_or(Bytes());
}

Record GameTest::recordIn(const std::string& path) const {
    return readRecord(bytesOf(path)).value();
}

void GameTest::put(const std::string& path, ByteView contents) const {
    writeWholeFile(onDisk(path), contents);
}

void GameTest::put(const std::string& path, const Record& record) const {
    put(path, writeRecord(record));
}

void GameTest::emptyHome() {
    // The game has to be gone before its folder is. The next launch then makes a new driver.
    driver_.reset();
    remove_all(home_.path());
}

Bytes GameTest::fixture(std::string_view module) {
    return readWholeFile(fixtureFile(module));
}

Bytes GameTest::signedAs(std::string_view name, std::string_view module) const {
    // Signs with this test's secret key, whose verifying half launch gives to the game.
    return signModule(fixture(module), name, keys.secret);
}

} // namespace pellorin
