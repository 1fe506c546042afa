#pragma once

#include "tools/driver/driver.h"

#include <iosfwd>
#include <set>

namespace pellorin {

/// Runs the commands of docs/driver.md. A command that fails throws `std::runtime_error`.
class Script {
public:
    /// `targets` prints to `out`.
    Script(Driver& driver, std::ostream& out) : driver_(driver), out_(out) {}

    /// One command; blanks and comments do nothing.
    void runLine(std::string_view line);
    /// A command to a line. An error tells `file` and the line; `include` looks beside `file`.
    void run(std::istream& lines, const std::filesystem::path& file);
    void runFile(const std::filesystem::path& file);

private:
    class Words;

    void runCommand(std::string_view command, Words& words);
    void expect(Words& words);
    void shoot(Words& words);
    void printTargets();

    Driver& driver_;
    std::ostream& out_;
    std::filesystem::path folder_;
    std::set<std::filesystem::path> running_;
};

} // namespace pellorin
