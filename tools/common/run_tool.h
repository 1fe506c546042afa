#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace pellorin {

/// Runs a tool on its arguments, and turns what it throws into a line and an exit status.
inline int runTool(int argc, char** argv, void (*run)(const std::vector<std::string>&)) try {
    run({argv + 1, argv + argc});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}

} // namespace pellorin
