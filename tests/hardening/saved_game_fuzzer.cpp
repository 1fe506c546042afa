// A level starts, and can be played on, whatever its saved record holds. The input says, three
// bytes at a time, which of the level's own keys gets what kind of value.

#include "contracts/level.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/data/amf3.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>

namespace pellorin {
namespace {

struct Level {
    int number;
    std::unique_ptr<Module> module;
    std::vector<std::string> names; ///< Every word in its rules that may be a key or a label.
};

// Stands in for the shell. Game() gives the prepared record whichever level is asked for, and
// storeData1() turns the state into bytes and drops them, so saving is exercised without a disk.
struct Host final : LevelHost {
    Record Game(int) override { return saved; }
    void storeData1(const Record& state) override { writeRecord(state); }
    Language languge() const override { return Language::English; }
    int totalCoins() const override { return 0; }
    bool effectsoundoff() const override { return true; }
    void mutefun() override {}
    void responseFun() override {}
    void checkRFun() override {}
    void shared_object(int) override {}
    void MainMenu() override {}
    void main_langfun() override {}
    void walkthroughFun(int) override {}
    void rFun() override {}
    void sFun() override {}
    void openMoreGames() override {}

    Record saved;
};

std::vector<std::string> namesInRulesOf(const std::filesystem::path& folder) {
    // A set drops duplicates and sorts. The order in which the folder lists its files then has no
    // effect on which name an input byte picks.
    std::set<std::string> names{"saved", "labelname", "timeCount"};
    for (int slot = 1; slot <= 12; ++slot)
        names.insert(fmt::format("inven{}", slot));
    // Only quoted text made wholly of letters, digits and underscores counts, so "door" is taken
    // and "open door" is not.
    const std::regex quoted(R"re("(\w+)")re");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream source(entry.path().extension() == ".cpp" ? entry.path() : "");
        for (std::string line; std::getline(source, line);)
            for (std::sregex_iterator match(line.begin(), line.end(), quoted), end; match != end;
                 ++match)
                names.insert((*match)[1]);
    }
    return {names.begin(), names.end()};
}

std::vector<Level> loadLevels(ModuleLoader& loader) {
    std::vector<Level> levels;
    // The module's name has no leading zero but the folder's has: level 9 is "Game9" and
    // "level09".
    for (const int number : {SHIPPED_LEVELS})
        levels.push_back({number, loader.loadShipped(fmt::format("Game{}", number)),
                          namesInRulesOf(fmt::format("{}/level{:02}", LEVELS, number))});
    return levels;
}

// The remainder of kind selects the type, with 5, 6 and 7 all giving a truth value; detail fills
// it in.
Value valueOf(std::uint8_t kind, std::uint8_t detail, const Level& level) {
    // Not a number, infinity, a value far beyond any int, the two ends of the 32-bit range and a
    // fraction.
    const double extremes[]{NAN, INFINITY, -1e300, 2147483647, -2147483648.0, 0.5};
    switch (kind % 8) {
    case 0:
        return extremes[detail % std::size(extremes)];
    case 1:
        return level.names[detail % level.names.size()];
    case 2:
        return List(detail % 6, Value(int{detail}));
    case 3:
        // Kind 11 with detail 200 gives true, true, -18 and "i1": bit 8 is set, and 200 read as
        // signed is -56, divided by 3.
        return List{true, (kind & 8) != 0, static_cast<std::int8_t>(detail) / 3, "i1"};
    case 4:
        return Record();
    default:
        return detail % 8 != 0;
    }
}

void play(ByteView input) {
    // The platform and the levels are set up once and shared by all inputs, as loading modules for
    // each would be slow.
    static HeadlessPlatform game({.home = "/nonexistent"});
    static const std::vector<Level> levels = loadLevels(game.modules);
    const Level& level = levels[input[0] % levels.size()];

    Host host;
    // The record starts out as a saved game with a label from the level's names. The loop below
    // may overwrite both, since their keys are among the names too.
    host.saved.set("saved", "saved");
    host.saved.set("labelname", level.names[input[1] % level.names.size()]);
    // An incomplete group at the end is ignored: of 9 bytes, those at 2 to 4 and 5 to 7 are used
    // and the one at 8 is not.
    for (std::size_t i = 2; i + 2 < input.size(); i += 3)
        host.saved.set(level.names[input[i] % level.names.size()],
                       valueOf(input[i + 1], input[i + 2], level));

    Stage& stage = game.stage;
    stage.setRoot(level.module->create("LevelRootMc", game.platform().moduleContext()));
    dynamic_cast<LevelRootMc&>(stage.root()).getAccess(host, {}, Language::English);
    const auto gesture = [&](Point from, Point to) {
        stage.pointerDown(from);
        stage.pointerUp(to);
        game.wait(400ms);
        stage.drawList();
    };
    // Continuing comes first, so that the level resumes from the prepared record.
    const Point resume = stage.root().child("gameMc.continuebtn").bounds().centre();
    gesture(resume, resume);
    // Up to six bytes from the end serve a second time, as gestures. Byte 91 taps at 504, 200;
    // byte 90 is divisible by 3 and drags from 750, 108 to 460, 200.
    for (const std::uint8_t byte : input.last(std::min<std::size_t>(input.size(), 6))) {
        const Point place{static_cast<float>(byte % 16 * 44 + 20),
                          static_cast<float>(byte / 16 * 26 + 70)};
        gesture(byte % 3 == 0 ? Point{750, 108} : place, place);
    }
    writeRecord(host.saved);
    // The level holds a reference to the local host, so it must go before this function returns.
    // The stage itself is used again for the next input.
    stage.clear();
    game.audio.stopAll();
}

} // namespace
} // namespace pellorin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // play() reads the first two bytes unchecked, so shorter inputs stop here.
    if (size >= 2)
        pellorin::play({data, size});
    return 0;
}
