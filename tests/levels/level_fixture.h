#pragma once

// A level entered from a saved game, and what it stores.

#include "platform/core/split.h"
#include "platform/data/amf3.h"
#include "shell/create_shell.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/lookout.h"
#include "tools/driver/script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pellorin {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped modules in a folder of their own, with others in place of some: a draft level, or a
/// fixture.
class ModulesWith {
protected:
    using Replacements = std::vector<std::pair<std::string, std::filesystem::path>>;

    explicit ModulesWith(const Replacements& replacements) {
        const auto replaced = [&replacements](const std::filesystem::path& file) {
            return std::ranges::any_of(
                replacements, [&file](const auto& r) { return r.first == file.filename(); });
        };
        for (const auto& file : std::filesystem::directory_iterator(programFolder()))
            if (file.path().extension() == ".so" && !replaced(file.path()))
                create_symlink(file.path(), modules.path() / file.path().filename());
        for (const auto& [name, module] : replacements)
            create_symlink(module, modules.path() / name);
    }

    /// The module of a level that is still being made.
    static std::pair<std::string, std::filesystem::path> draft(int level) {
        const std::string name = "Game" + std::to_string(level) + ".so";
        return {name, programFolder() / "drafts" / name};
    }

    /// The level as it stands: its draft while it is still being made, or else none. Of a draft
    /// and a shipped module, the one built last is the level as it stands.
    static Replacements asItStands(int level) {
        const auto module = draft(level);
        const std::filesystem::path shipped = programFolder() / module.first;
        if (exists(module.second) &&
            (!exists(shipped) || last_write_time(module.second) > last_write_time(shipped)))
            return {module};
        return {};
    }

    const TemporaryFolder modules;
};

class LevelFixture : public testing::Test {
protected:
    /// Levels as they ship, or the modules in `modules`.
    explicit LevelFixture(const std::filesystem::path& modules = programFolder())
        : driver{{.home = home.path(), .modules = modules}, createShell} {}

    static Record savedGame(std::string_view scene, std::string_view flags,
                            const std::vector<int>& items = {}) {
        Record game;
        game.set("saved", "saved");
        game.set("labelname", scene);
        for (const std::string_view flag : split(flags, " "))
            game.set(flag, true);
        for (std::size_t i = 0; i < items.size(); ++i)
            game.set("inven" + std::to_string(i + 1),
                     List{true, true, items[i], "i" + std::to_string(items[i])});
        return game;
    }

    void openTitle(const Record& game) {
        Record group;
        group.set("Game" + level, game);
        driver.game().files.write("File1to50.conf", writeRecord(group));
        driver.restart();
        play("tap Titlecontinue34");
        if (driver.screen() == "lang") // Only at the first start.
            play("tap Titlecontinue");
        play("tap L" + level + "; expect scene start");
    }

    void resume(const Record& game) {
        openTitle(game);
        play("tap continuebtn");
    }

    /// Driver commands, with semicolons between.
    void play(std::string commands) {
        std::ranges::replace(commands, ';', '\n');
        std::istringstream lines(commands);
        Script(driver, std::cout).run(lines, "test");
    }

    /// What the level stores on a pause.
    Value saved(std::string_view key) {
        play("background; tap continu");
        return stored().get(key);
    }

    Record stored() {
        const Record group = *readRecord(*driver.game().files.read("File1to50.conf"));
        return *group.get("Game" + level).record();
    }

    /// The items in the record's slots, after storing it.
    std::vector<int> held() {
        play("background; tap continu");
        std::vector<int> items;
        for (int slot = 1; slot <= 30; ++slot) {
            const List entry = *stored().get("inven" + std::to_string(slot)).list();
            if (entry.empty())
                continue;
            EXPECT_EQ(std::ssize(items), slot - 1) << "there is a gap";
            EXPECT_TRUE(entry.at(0).isTrue() && entry.at(1).isTrue());
            EXPECT_EQ(entry.at(3).toText(), "i" + entry.at(2).toText());
            items.push_back(entry.at(2).toInt());
        }
        return items;
    }

    Rect boundsOf(std::string_view name) {
        return lookout::shown(driver.game().stage, name)->bounds();
    }

    std::string level = "9";
    TemporaryFolder home;
    Driver driver;
};

} // namespace pellorin
