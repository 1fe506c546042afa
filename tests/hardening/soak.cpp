// Plays the whole game at random: soak SEED INPUTS [PLAYTHROUGH...]. It starts a new run now and
// then, from a random point of one of the playthroughs, so that it also gets deep into the levels.

#include "platform/backends/sdl/canvas.h"
#include "shell/create_shell.h"
#include "tests/hardening/random_play.h"
#include "tools/common/run_tool.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/script.h"

#include <fstream>
#include <iostream>

namespace pellorin {
namespace {

constexpr long inputsToARun = 4000;

void playPartOf(const std::filesystem::path& playthrough, Driver& driver, Random& random) {
    std::ifstream file(playthrough);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    lines.resize(static_cast<std::size_t>(random.next() * static_cast<double>(lines.size())));
    std::istringstream part(fmt::to_string(fmt::join(lines, "\n")));
    Script(driver, std::cout).run(part, playthrough);
}

/// Gives the number of pointer events and keys sent.
long playOneRun(Driver& driver, Random& random) {
    long inputs = 0;
    const Handle counting =
        driver.pointed.connect([&inputs](std::string_view, Point) { ++inputs; });
    Canvas canvas(200, 120);
    while (inputs < inputsToARun) {
        const double chance = random.next();
        if (driver.game().application.hasQuit || chance < 0.001) {
            driver.restart();
        } else if (chance < 0.005) {
            driver.back();
            ++inputs;
        } else if (chance < 0.01) {
            canvas.paint(driver.game().stage.drawList());
        } else {
            // Mostly it stays in a level that it is in.
            const bool stays = chance > 0.1;
            try {
                playAtRandom(driver, random, {stays ? "MainMeneumc" : ""});
            } catch (const std::runtime_error&) {
                if (!driver.game().application.hasQuit)
                    throw;
            }
        }
    }
    return inputs;
}

void run(const std::vector<std::string>& words) {
    Random random(std::stoul(words.at(0)));
    const std::span playthroughs = std::span(words).subspan(2);
    long inputs = 0;
    for (std::size_t runs = 0; inputs < std::stol(words.at(1)); ++runs) {
        const TemporaryFolder home;
        Driver driver({.home = home.path()}, createShell);
        if (const std::size_t which = runs % (playthroughs.size() + 1); which < playthroughs.size())
            playPartOf(playthroughs[which], driver, random);
        inputs += playOneRun(driver, random);
    }
    fmt::print("{} inputs\n", inputs);
}

} // namespace
} // namespace pellorin

int main(int argc, char** argv) {
    return pellorin::runTool(argc, argv, pellorin::run);
}
