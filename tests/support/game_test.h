#pragma once

#include "platform/backends/posix/module_file.h"
#include "shell/create_shell.h"
#include "shell/saves/main_save.h"
#include "tests/support/fake_services.h"
#include "tests/support/loopback_server.h"
#include "tools/common/temporary_folder.h"
#include "tools/driver/driver.h"

#include <gmock/gmock.h>

namespace pellorin {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Keys = std::initializer_list<std::pair<std::string_view, Value>>;

Record recordOf(Keys keys);
/// The save of a player who is past the first start and has completed levels 1 to `completed`.
Record saveWith(int completed, Keys more = {});

/// The real shell and panels, in an empty home. Levels 1 to 10 are the fixture level.
class GameTest : public testing::Test {
protected:
    enum class Outside { Fakes, StandIns, Absent };

    GameTest();

    /// Kills the game if it runs, and starts it; time does not pass yet.
    void launch();
    void launchToTitle();
    void launchToGrid();
    /// Starts with that save, and taps the tile of a level, which the server is given if need be.
    void launchToLevel(int level, Record save = saveWith(0));
    /// Driver commands, with semicolons between. Throws if one fails.
    void play(std::string_view commands);

    HeadlessPlatform& game() { return driver_->game(); }
    /// Null unless it shows.
    const Clip* shown(std::string_view name);
    /// Since this was last asked.
    std::vector<std::string> openedUrls();

    /// Paths are the game's own. A missing file reads as empty.
    std::filesystem::path onDisk(const std::string& path) const;
    Bytes bytesOf(const std::string& path) const;
    Record recordIn(const std::string& path) const;
    Value saved(std::string_view key) const { return recordIn(mainSavePath).get(key); }
    void put(const std::string& path, ByteView contents) const;
    void put(const std::string& path, const Record& record) const;
    void emptyHome();

    /// A module of tests/fixtures, as it is built, and as the publisher would serve it as `name`.
    static Bytes fixture(std::string_view module);
    Bytes signedAs(std::string_view name, std::string_view module) const;

    virtual std::unique_ptr<Clip> createRoot(const Platform& platform);

    // These count from the next launch.
    Outside outside = Outside::Fakes;
    Servers servers;
    const TemporaryFolder shipped;

    FakeServices fakes;
    LoopbackServer server;
    const KeyPair keys = makeKeyPair();

private:
    const TemporaryFolder home_;
    std::optional<Driver> driver_;
};

} // namespace pellorin
