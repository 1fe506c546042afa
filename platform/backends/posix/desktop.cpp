/*
 * Finds the folders for data and for the program, and passes web and mail addresses to `xdg-open`
 * as a separate process.
 */
#include "platform/backends/posix/desktop.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace pellorin {

std::filesystem::path defaultDataHome() {
    // A relative value is passed over, as if the variable were not set.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool openOnDesktop(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        return false;

    // Copies, because the argument array takes pointers to writable characters.
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[]{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    // Success means only that the opener has started; a detached thread collects its exit status,
    // so that no zombie process stays behind.
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        fmt::print(stderr, "pellorin: {} is missing, so {} cannot be opened\n", program, url);
        return false;
    }
    // It may run for as long as the browser does.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

} // namespace pellorin
