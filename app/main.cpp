/*
 * Runs the shell in a window; a standard exception that escapes becomes a message and a failing
 * exit status.
 */
#include "deployment.h"
#include "platform/backends/sdl/run_in_window.h"
#include "shell/create_shell.h"

#include <fmt/format.h>

int main() try {
    pellorin::runInWindow(pellorin::createShell, pellorin::deployment::verifyingKey);
} catch (const std::exception& error) {
    fmt::print(stderr, "pellorin: {}\n", error.what());
    return EXIT_FAILURE;
}
