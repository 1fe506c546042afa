/*
 * Loads a small counting module, shipped or signed, and checks that loads do not share state and
 * that a refused module runs no code. The module shows that it ran by writing to an environment
 * variable when it is loaded and unloaded. The fixture starts that variable at "never run", and a
 * refusal must leave it so, print one line and give null.
 */
#include "platform/backends/headless/headless_platform.h"
#include "platform/backends/posix/module_file.h"
#include "tools/common/temporary_folder.h"
#include "tools/common/whole_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pellorin {
namespace {

using testing::MatchesRegex;

// `bytes` is a copy, so the caller's stay as they were; `at` throws when the position is past the
// end.
Bytes withFlippedBit(Bytes bytes, std::size_t at) {
    bytes.at(at) ^= 1;
    return bytes;
}

class ModulesTest : public testing::Test {
protected:
    ModulesTest() {
        setenv("PELLORIN_COUNTER", "never run", 1);
        ship("Counter", sealed);
    }

    // The constructor has set the variable, so `getenv` does not give null here.
    static std::string witness() { return std::getenv("PELLORIN_COUNTER"); }

    void ship(const std::string& name, ByteView contents) {
        writeWholeFile(folder.path() / (name + ".so"), contents);
    }
    // A new counter's name is the number of counters made so far by the same load of the module,
    // so calling this changes the next answer.
    std::string count(const Module& module) {
        return module.create("Counter", game.platform().moduleContext())->name();
    }

    // `reason` becomes part of a pattern that must match all of stderr: a second line fails it,
    // and an empty reason takes any wording.
    static void expectRefusal(const std::function<std::unique_ptr<Module>()>& load,
                              const std::string& reason) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(load(), nullptr);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    MatchesRegex("pellorin: cannot load Game9.so: [^\n]*" + reason + "[^\n]*\n"));
        EXPECT_EQ(witness(), "never run");
    }

    const Bytes sealed = readWholeFile(programFolder() / "fixtures/Counter.so");
    // The platform is built from the folder and the verifying key, so both are declared before it.
    const KeyPair keys = makeKeyPair();
    TemporaryFolder folder;
    HeadlessPlatform game{
        {.home = folder.path(), .modules = folder.path(), .verifyingKey = keys.verifying}};
};

TEST_F(ModulesTest, EachLoadHasItsOwnStateWhichGoesWithIt) {
    auto first = game.modules.loadShipped("Counter");
    // The same bytes are loaded under two names. If both shared one copy, the second would go on
    // at 3 instead of starting at 1.
    auto second = game.modules.loadSigned("Game9", signModule(sealed, "Game9", keys.secret));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(count(*first), "1");
    EXPECT_EQ(count(*first), "2");
    EXPECT_EQ(count(*second), "1");
    EXPECT_EQ(first->create("Other", game.platform().moduleContext()), nullptr);

    EXPECT_EQ(witness(), "loaded");
    first.reset();
    EXPECT_EQ(witness(), "unloaded");
    EXPECT_EQ(count(*game.modules.loadShipped("Counter")), "1");
    EXPECT_EQ(count(*second), "2");
}

TEST_F(ModulesTest, AMissingOrDamagedModuleIsRefusedInOneLine) {
    const auto load = [this] { return game.modules.loadShipped("Game9"); };
    expectRefusal(load, "missing");

    // The last file is sealed properly but is no shared object, so it passes the seal and fails
    // later, with a wording that is not checked.
    const std::pair<Bytes, const char*> cases[]{
        {{}, "damaged"},
        {{sealed.begin(), sealed.begin() + std::ssize(sealed) / 2}, "damaged"},
        {withFlippedBit(sealed, sealed.size() / 2), "damaged"},
        {seal(asBytes("no shared object")), ""},
    };
    for (const auto& [contents, reason] : cases) {
        ship("Game9", contents);
        expectRefusal(load, reason);
    }
}

TEST_F(ModulesTest, NoCodeRunsUnlessItIsSignedForThisUse) {
    const Bytes good = signModule(sealed, "Game9", keys.secret);
    const Bytes other = signModule(sealed, "Game8", keys.secret);
    // In "renamed", flipping the lowest bit of the character 8 turns 0x38 into 0x39: the file then
    // reads Game9, but its signature was made for Game8. The longer name would pass if just its
    // beginning were compared.
    const std::pair<const char*, Bytes> cases[]{
        {"empty", {}},
        {"unsigned", sealed},
        {"another key", signModule(sealed, "Game9", makeKeyPair().secret)},
        {"another name", other},
        {"a longer name", signModule(sealed, "Game99", keys.secret)},
        {"renamed", withFlippedBit(other, asText(other).find("Game8") + 4)},
        {"another version", signModule(sealed, "Game9", keys.secret, moduleInterfaceVersion + 1)},
        {"changed", withFlippedBit(good, good.size() / 2)},
        {"cut short", {good.begin(), good.end() - 1}},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.first);
        expectRefusal([&] { return game.modules.loadSigned("Game9", refused.second); },
                      "not signed");
    }

    SharedObjectLoader withoutKey(folder.path(), "");
    expectRefusal([&] { return withoutKey.loadSigned("Game9", good); }, "not signed");
}

TEST_F(ModulesTest, TheSignerMakesKeysAndModulesThatLoad) {
    const auto signer = [this](std::string_view arguments) {
        return std::system(fmt::format("cd '{}' && '{}/pellorin-sign' {}", folder.path().string(),
                                       programFolder().string(), arguments)
                               .c_str()) == 0;
    };
    ASSERT_TRUE(signer("keys secret > verifying"));
    EXPECT_FALSE(signer("keys secret")) << "a key is never overwritten";
    EXPECT_FALSE(signer("sign verifying Counter.so served/Game9.so")) << "not a secret key";
    EXPECT_FALSE(signer("sign secret verifying served/Game9.so")) << "not a module";
    // Nothing in the test makes the folder "served", so the signer has to.
    ASSERT_TRUE(signer("sign secret Counter.so served/Game9.so"));

    using std::filesystem::perms;
    EXPECT_EQ(status(folder.path() / "secret").permissions(),
              perms::owner_read | perms::owner_write);
    std::string key;
    std::ifstream(folder.path() / "verifying") >> key;
    EXPECT_TRUE(SharedObjectLoader({}, key).loadSigned(
        "Game9", readWholeFile(folder.path() / "served/Game9.so")));
}

} // namespace
} // namespace pellorin
