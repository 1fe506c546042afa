#pragma once

#include <filesystem>

namespace pellorin {

/// `$XDG_DATA_HOME`, or its standard default.
std::filesystem::path defaultDataHome();
std::filesystem::path programFolder();

/// Hands a web or mail address to the desktop's opener, as one argument and without a shell.
/// Refuses any other kind.
bool openOnDesktop(const std::string& url);

} // namespace pellorin
