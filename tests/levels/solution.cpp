/*
 * Plays a level's command file through a Driver and can finish the level again from a stored
 * state. recordSolution turns the file into moves, each with a copy of the home stored after it.
 * resumeLevel brings a driver back into the level, and finishLevel then replays the moves, with
 * walkTo going to the scene of each. The ways between scenes come from the level's design through
 * exitsOf, whether or not they are open yet, while canTap asks the stage what can be tapped now.
 */
#include "tests/levels/solution.h"

#include "levels/framework/design/level_design.h"
#include "platform/core/split.h"
#include "shell/create_shell.h"
#include "tools/driver/lookout.h"
#include "tools/driver/script.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace pellorin {
namespace {

/// What to tap, and where that leads.
using Exit = std::pair<std::string, std::string>;

// Goes down the whole tree of clips. A clip leads on through a hot spot of its name, or by bearing
// the name of a scene itself.
void collectExits(const ClipArt& art, std::vector<Exit>& exits) {
    for (const HotSpot& spot : levelDesign().hotSpots)
        if (spot.name == art.name)
            exits.emplace_back(art.name, spot.way.to);
    if (namesScene(art.name) && levelDesign().scene(art.name) != nullptr)
        exits.emplace_back(art.name, art.name);
    for (const ClipArt& child : art.children)
        collectExits(child, exits);
}

std::vector<Exit> exitsOf(const std::string& label) {
    std::vector<Exit> exits;
    if (const SceneDesign* scene = levelDesign().scene(label)) {
        collectExits(levelDesign().art[label], exits);
        if (!scene->back.empty())
            exits.emplace_back("downbtn", scene->back);
        // These ways need no tap. They can be a later link in a route, but as a first tap the
        // placeholder name must still pass canTap.
        for (const Puzzle& puzzle : scene->puzzles)
            for (const Step& step : puzzle.steps)
                if (!step.leadsTo.to.empty())
                    exits.emplace_back("(by itself)", step.leadsTo.to);
    }
    return exits;
}

// Several clips may share the name; one within reach is enough.
bool canTap(Driver& driver, const std::string& name) {
    const Stage& stage = driver.game().stage;
    return std::ranges::any_of(lookout::named(stage, name), [&stage](const Clip* clip) {
        return lookout::reach(stage, *clip).has_value();
    });
}

/// The first tap of a shortest way there; empty if there is none.
std::string firstTapTowards(Driver& driver, const std::string& goal) {
    // A breadth-first search in which the list is both the queue and the record of scenes seen.
    // Each entry keeps the tap that began its route: if x leads to B and y leads from B to C, C is
    // stored with x.
    std::vector<Exit> reached{{"", driver.scene()}};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        // A copy, because adding to the list below may move its entries.
        const auto [firstTap, scene] = reached[i];
        if (scene == goal)
            return firstTap;
        // Each scene enters the list once, so the search ends even where scenes lead back to each
        // other. Only taps in the current scene are tested, since the clips of later scenes are
        // not on the stage yet.
        for (const auto& [tap, next] : exitsOf(scene))
            if (std::ranges::count(reached, next, &Exit::second) == 0 &&
                (i > 0 || canTap(driver, tap)))
                reached.emplace_back(i == 0 ? tap : firstTap, next);
    }
    return {};
}

void runCommand(Driver& driver, const std::string& line, const std::filesystem::path& source) {
    std::istringstream command(line);
    Script(driver, std::cout).run(command, source);
}

/// Runs a command, or several with "; " between, if it can be run at once, and lets the game
/// come to rest.
bool attempt(Driver& driver, const std::string& command) {
    // A command that cannot be run throws, which skips its remaining parts and gives false.
    // Patience is restored and the game settled in either case, so the next command starts from
    // rest.
    bool done = true;
    driver.setPatience(command.find("item:") != std::string::npos ? 600ms : 0ms); // For scrolling.
    try {
        for (const std::string_view part : split(command, ";"))
            Script(driver, std::cout).runLine(part);
    } catch (const std::runtime_error&) {
        done = false;
    }
    driver.setPatience(Driver::usualPatience);
    driver.settle();
    return done;
}

// Takes one tap at a time and looks again at where it led. A close-up of an item, which is no
// scene on the map of exits, is opened from the item itself, and another open close-up is closed
// first. Already being at the goal counts as success.
bool walkTo(Driver& driver, const std::string& goal) {
    const auto inspected = std::ranges::find(levelDesign().items, goal, &ItemDesign::view);
    // Bounds the walk, so that taps which do not bring the goal nearer cannot loop for ever.
    constexpr int longestWay = 8;
    for (int taps = 0; taps < longestWay && driver.scene() != goal; ++taps) {
        std::string tap = "closeBtn";
        if (!driver.scene().starts_with("iner"))
            tap = inspected != levelDesign().items.end() ? fmt::format("item:{}", inspected->item)
                                                         : firstTapTowards(driver, goal);
        if (tap.empty() || !attempt(driver, "tap " + tap))
            return false;
    }
    return driver.scene() == goal;
}

// Such moves are left out of the replay because walkTo finds its own way. Only the last part of a
// dotted name is compared, so a tap on a.b is looked up as b.
bool onlyWalks(const Move& move) {
    const auto words = split(move.command, " ");
    const std::string_view name = words.size() > 1 ? split(words[1], ".").back() : "";
    return words[0] == "tap" && (name == "closeBtn" || name.starts_with("item:") ||
                                 std::ranges::count(exitsOf(move.scene), name, &Exit::first) > 0);
}

/// A drag, with each item that is held: things that serve alike may have been used in another
/// order.
std::vector<std::string> variantsOf(const Move& move, Driver& driver) {
    // With items 3 and 5 held, a drag of item 3 to waight gives one drag for each of them. If no
    // suitable item is held the list is empty, and nothing is tried.
    const auto words = split(move.command, " ");
    if (words[0] != "drag")
        return {move.command};
    std::vector<std::string> variants;
    for (const ItemDesign& item : levelDesign().items)
        if (item.view.empty() &&
            lookout::shown(driver.game().stage, fmt::format("item:{}", item.item)))
            variants.push_back(fmt::format("drag item:{} {}", item.item, words[2]));
    return variants;
}

} // namespace

std::vector<Move> recordSolution(const std::filesystem::path& playthrough,
                                 const std::filesystem::path& scratch,
                                 const std::function<void(Driver&)>& look) {
    Driver driver({.home = scratch / "home"}, createShell);
    std::vector<std::string> lines;
    std::ifstream file(playthrough);
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && !line.starts_with('#'))
            lines.push_back(line);

    std::vector<Move> moves;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        const bool isMove = line.starts_with("tap") || line.starts_with("drag");
        // Settling first lets the previous move finish, so that both the scene read here and the
        // look see the game at rest.
        if (isMove)
            driver.settle();
        const std::string scene = driver.scene();
        // Taps outside the level's scenes, as on the title, are run but not recorded.
        const bool inScene = isMove && levelDesign().scene(scene) != nullptr;
        if (inScene)
            look(driver);
        runCommand(driver, line, playthrough);
        // What is typed into a field belongs to the tap that chose the field: a pause would
        // take the field's focus away.
        while (inScene && driver.game().stage.focusedField() != nullptr && i + 1 < lines.size() &&
               (lines[i + 1].starts_with("type") || lines[i + 1].starts_with("enter"))) {
            // Advancing the index here keeps the outer loop from running the typed line again. It
            // is joined on with a semicolon, where attempt later splits it.
            runCommand(driver, lines[++i], playthrough);
            line += "; " + lines[i];
        }
        if (!inScene)
            continue;

        // At once, so that whatever the move has set off is cut short.
        const int visit =
            moves.empty() ? 0 : moves.back().visit + (moves.back().scene != scene ? 1 : 0);
        // Going through scenes A, A, B, A gives visits 0, 0, 1, 2, so a return counts as a new
        // visit. The folder is named by the move's index, which is the size before it is added.
        moves.push_back({line, scene, visit, scratch / std::to_string(moves.size())});
        // Going to the background stores the game, so the copy must come after it and before play
        // continues.
        driver.background();
        copy(scratch / "home", moves.back().storedAfter, std::filesystem::copy_options::recursive);
        driver.tap("continu");
    }
    return moves;
}

void resumeLevel(Driver& driver, int level) {
    driver.restart();
    driver.tap("Titlecontinue34");
    driver.tap(fmt::format("L{}", level));
    driver.settle();
    // Without a saved game there is nothing to continue, the attempt fails, and the level is
    // started from its play button instead.
    if (!attempt(driver, "tap continuebtn")) {
        driver.tap(std::string(levelDesign().settings.playButton));
        driver.tap("backbtn");
    }
    driver.settle();
}

// The first pass uses the items the solution names, the second any item held. Moves that fail are
// passed over without a report, so the caller must check that the scene is cong.
void finishLevel(Driver& driver, std::span<const Move> solution) {
    for (const bool withAnyItem : {false, true})
        for (const Move& move : solution)
            if (driver.scene() != "cong" && walkTo(driver, move.scene) && !onlyWalks(move))
                for (const std::string& command :
                     withAnyItem ? variantsOf(move, driver) : std::vector{move.command})
                    attempt(driver, command);
    // A game that was stored in the close-up of its open door ends on stepping back.
    if (driver.scene() != "cong")
        attempt(driver, "tap downbtn");
}

std::vector<std::string> waysOut(Driver& driver) {
    std::vector<std::string> ways{"closeBtn"};
    for (const auto& [tap, next] : exitsOf(driver.scene()))
        ways.push_back(tap);
    // Drops the exits that are still shut or not on the stage, and closeBtn where no close-up is
    // open.
    std::erase_if(ways, [&driver](const std::string& tap) { return !canTap(driver, tap); });
    return ways;
}

} // namespace pellorin
