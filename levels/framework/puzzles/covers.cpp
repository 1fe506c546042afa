/*
 * Toggles a cover between its first and last frame at a tap, with a flag to remember which, and
 * offers what lies beneath once it is open.
 */
#include "levels/framework/puzzles/covers.h"

namespace pellorin {
namespace {

void offerWhatItHolds(Scene& scene, Clip& clip, const Cover& cover) {
    for (const Offer& offer : cover.holds)
        scene.offer(clip, offer);
}

} // namespace

void setUpCover(Scene& scene, const Cover& cover) {
    Clip& clip = scene.child(cover.clip);
    if (scene.state().isSet(cover.open)) {
        clip.gotoAndStop(clip.frameCount());
        offerWhatItHolds(scene, clip, cover);
    }

    partOf(clip, cover.on).onClick([&scene, &clip, &cover] {
        LevelState& state = scene.state();
        // This condition holds back shutting as well as opening.
        if (!state.holds(cover.needs))
            return;
        if (state.isSet(cover.open)) {
            state.set(cover.open, false);
            clip.gotoAndStop(1);
            return;
        }
        // Set before the animation, so a cover left half open is found open next time.
        state.set(cover.open);
        scene.animate(clip,
                      {.done = [&scene, &clip, &cover] { offerWhatItHolds(scene, clip, cover); }});
    });
}

} // namespace pellorin
