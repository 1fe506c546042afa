/*
 * Plays a clip from one resting frame to the next at each click, and returns it to the first once
 * the stretch after the last stop has played out.
 */
#include "levels/level02/slide_show.h"

#include "levels/framework/play/scene.h"

#include <algorithm>
#include <array>

namespace pellorin::level02 {
namespace {

constexpr std::array stops{1, 15, 31, 44, 55};

void showNext(Scene& scene, Clip& slides) {
    const int from = slides.currentFrame() + 1;
    // Searching from the frame after the current one passes over the stop it rests on: at 15 the
    // search starts from 16 and finds 31, at 55 it finds none.
    const auto next = std::ranges::lower_bound(stops, from);
    if (next == stops.end()) {
        scene.animate(slides,
                      {.from = from, .done = [&slides] { slides.gotoAndStop(stops.front()); }});
        return;
    }
    // The stop is copied, as next is gone by the time the animation ends.
    const auto noteIfLast = [&scene, stop = *next] {
        if (stop == stops.back())
            scene.state().set(slidesSeen);
    };
    scene.animate(slides, {.from = from, .rest = *next, .done = noteIfLast});
}

} // namespace

void setUpSlideShow(Scene& scene) {
    Clip& slides = scene.child("slides");
    slides.onClick([&scene, &slides] { showNext(scene, slides); });
}

} // namespace pellorin::level02
