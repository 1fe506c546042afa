// Sugarplum Lane's own rules: which lollipop the drummer shows in his right hand.

#include "tests/levels/level_fixture.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

class SugarplumLane : public LevelFixture {
protected:
    SugarplumLane() { level = "9"; }
};

constexpr int pink = 30;
constexpr int green = 31;

// With one lollipop in, it is the one taken and no longer held, in every scene that shows him;
// frame 2 of a hand is the green one in his right hand.
TEST_F(SugarplumLane, TheDrummersFirstLollipopIsTheOneThatLeftTheStrip) {
    const struct {
        std::string_view flags;
        std::vector<int> held;
        int frame;
    } cases[]{
        {"pop_taken1 pop_taken2", {pink}, 2},
        {"pop_taken1 pop_taken2", {green}, 1},
        {"pop_taken2", {}, 2},
        {"pop_taken1", {}, 1},
    };
    const struct {
        std::string_view scene;
        std::string_view hand;
    } views[]{{"zoom36", "man.lolly"}, {"main5", "lolly"}, {"main1", "drummer.lolly"}};
    for (const auto& view : views)
        for (const auto& each : cases) {
            SCOPED_TRACE(fmt::format("{} with {}", view.scene, each.flags));
            resume(savedGame(view.scene, fmt::format("cup_hit1 open9 pop_hit1 {}", each.flags),
                             each.held));
            play(fmt::format("expect visible {0}; expect frame {0} {1}", view.hand, each.frame));
        }
}

// The left hand waits for the second: the first, dropped there, stays in the strip.
TEST_F(SugarplumLane, TheFirstLollipopGoesOnlyInTheRightHand) {
    resume(savedGame("zoom36", "cup_hit1 open9 pop_taken1 pop_taken2", {pink, green}));
    play(fmt::format("drag item:{0} toy.lhand; settle; expect hidden man.lolly; expect visible "
                     "item:{0}; drag item:{0} toy.rhand; expect frame man.lolly 1",
                     pink));
}

} // namespace
} // namespace pellorin
