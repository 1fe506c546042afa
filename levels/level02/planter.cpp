/*
 * Lets the player turn a set of indicator clips with three buttons until they rest on the same
 * frame. armPlanter puts the indicators back to frame 1 and hooks up the buttons; a tap then goes
 * through press and on to isInBloom. Both work on the clips' own frames, which are the only record
 * of progress. setUpSockets stands apart and merely refuses clicks on the sockets, if the scene
 * has them.
 */
#include "levels/level02/planter.h"

#include "levels/framework/play/scene.h"
#include "levels/framework/puzzles/dials.h"
#include "levels/framework/puzzles/triggers.h"

#include <fmt/format.h>

#include <algorithm>

namespace pellorin::level02 {
namespace {

constexpr int buttonCount = 3;
constexpr int tulipFrame = 3;

struct Indicator {
    std::string_view clip;
    int button;
};
constexpr Indicator indicators[]{{"s1", 1}, {"s2", 2}, {"s3", 3}, {"s4", 3}};

// The scan goes on after a match, since button 3 has to turn both s3 and s4.
void press(const Clip& planter, int button) {
    for (const Indicator& indicator : indicators)
        if (indicator.button == button)
            turnDial(planter.child(indicator.clip), /*wraps=*/true);
}

bool isInBloom(const Clip& planter) {
    return std::ranges::all_of(indicators, [&planter](const Indicator& indicator) {
        return planter.child(indicator.clip).currentFrame() == tulipFrame;
    });
}

} // namespace

void setUpSockets(Scene& scene) {
    // Once the tokens are in, the planter shows its buttons instead.
    if (Clip* sockets = scene.find("sanim.sockets"))
        sockets->onClick([&scene, sockets] { scene.refuse(*sockets); });
}

Handle armPlanter(Scene& scene, Clip& planter, Solved solved) {
    // They have the names of the sockets before them, which are shown filled.
    for (const Indicator& indicator : indicators)
        planter.child(indicator.clip).gotoAndStop(1);

    // Each button's handler gets its own copy of this lambda and of solved, but scene and planter
    // are held by reference and must outlive the handles.
    const auto tap = [&scene, &planter, solved = std::move(solved)](int button) {
        press(planter, button);
        if (isInBloom(planter))
            solved(scene.settings().solveDelay);
    };
    std::vector<Handle> taps;
    for (int button = 1; button <= buttonCount; ++button)
        taps.push_back(whileTappable(planter.child(fmt::format("n{}", button)),
                                     [tap, button] { tap(button); }));
    return together(std::move(taps));
}

} // namespace pellorin::level02
