/*
 * Runs a driver script from a file, or from standard input if none is named, against the game in a
 * headless platform. Options are read first, then the driver is built, its signals are connected
 * to the trace output, and the script is run to its end or first error.
 */
#include "deployment.h"
#include "shell/create_shell.h"
#include "tools/common/run_tool.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/script.h"

#include <iostream>

namespace pellorin {
namespace {

void run(const std::vector<std::string>& words) {
    // Declared before the driver, so that the folder outlives the game that may use it as its
    // home.
    const TemporaryFolder emptyHome;
    HeadlessOptions options{.home = emptyHome.path(),
                            .verifyingKey = std::string(deployment::verifyingKey)};
    std::string file;
    bool tracing = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option that lacks its value matches no branch and ends in the usage message, as does
        // a second script name.
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--home" && hasValue)
            options.home = words[++i];
        else if (words[i] == "--seed" && hasValue)
            options.seed = std::stoul(words[++i]);
        else if (words[i] == "--trace")
            tracing = true;
        else if (file.empty() && !words[i].starts_with('-'))
            file = words[i];
        else
            throw std::runtime_error(
                "usage: pellorin-drive [--home DIR] [--seed N] [--trace] [SCRIPT]");
    }

    Driver driver(options, createShell);
    const Handle trace = driver.pointed.connect([&](std::string_view what, Point at) {
        if (tracing)
            fmt::print("pointer {} {} {:.0f} {:.0f}\n", driver.game().scheduler.now() / 1ms, what,
                       at.x, at.y);
    });
    const Handle keys = driver.keyed.connect([&](std::string_view what, std::string_view key) {
        if (tracing)
            fmt::print("key {} {} {}\n", driver.game().scheduler.now() / 1ms, what, key);
    });
    Script script(driver, std::cout);
    if (file.empty())
        script.run(std::cin, "input");
    else
        script.runFile(file);
    // Under --trace this prints the time at which the script ended; a script that fails does not
    // get here.
    driver.pointed.emit("end", {});
}

} // namespace
} // namespace pellorin

int main(int argc, char** argv) {
    return pellorin::runTool(argc, argv, pellorin::run);
}
