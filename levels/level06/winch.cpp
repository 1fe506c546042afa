/*
 * Plays the winch's run in four stretches with one lever armed at a time: a click plays on to that
 * lever's rest, and the end of that animation arms the next.
 */
#include "levels/level06/winch.h"

#include "levels/framework/play/scene.h"

#include <array>
#include <fmt/format.h>

namespace pellorin::level06 {
namespace {

/// Where the winch rests after each lever: the last one is the end of its run.
constexpr std::array leverRests{24, 38, 58, 79};

void awaitLever(Scene& scene, Clip& winch, std::size_t lever) {
    Clip& handle = winch.child(fmt::format("l{}", lever + 1));
    handle.onClick([&scene, &winch, &handle, lever] {
        // Comes before the animation, so that a second click cannot start the same stretch again.
        handle.stopReacting();
        const bool isLast = lever + 1 == leverRests.size();
        // The last lever, index 3, sets the flag before its stretch to 79 plays, not after.
        if (isLast)
            scene.state().set("puzzlesolved5");
        scene.animate(winch, {.from = winch.currentFrame() + 1,
                              .rest = leverRests[lever],
                              .done = [&scene, &winch, lever, isLast] {
                                  if (!isLast)
                                      awaitLever(scene, winch, lever + 1);
                              }});
    });
}

} // namespace

void pullLevers(Scene& scene) {
    awaitLever(scene, scene.child("lanim.l1"), 0);
}

} // namespace pellorin::level06
