/*
 * Arms a board of places that each take an item, and shows the places already filled. Each place
 * has its own flag, so a partly filled board is kept between visits. The drop that fills the last
 * place calls `solved`.
 */
#include "levels/framework/puzzles/sockets.h"

namespace pellorin {
namespace {

bool allFilled(const Sockets& sockets, const Scene& scene) {
    return std::ranges::all_of(sockets.places, [&scene](const Sockets::Place& place) {
        return scene.state().isSet(place.filled);
    });
}

} // namespace

Handle armKind(const Sockets& sockets, Scene& scene, Clip& board, const Solved& solved) {
    showFilled(sockets, scene, board);

    // A place stops taking items as it is filled.
    const auto drops = std::make_shared<std::vector<Handle>>(sockets.places.size());
    // The vector has its full size from the start, because the callbacks keep references to its
    // elements, which growing could move.
    for (std::size_t i = 0; i < sockets.places.size(); ++i) {
        const Sockets::Place& place = sockets.places[i];
        if (scene.state().isSet(place.filled))
            continue;
        Handle& open = (*drops)[i];
        const Drop drop{.items = place.items, .on = sockets.aimed ? place.clip : ""};
        open = scene.acceptDrop(board, drop, [&sockets, &scene, &board, &place, &open, solved] {
            open.reset();
            scene.state().set(place.filled);
            scene.animate(board.child(place.clip), {.locksInput = sockets.locksInput});
            // Must come after the flag is set, or the last place would still count as open.
            if (allFilled(sockets, scene))
                solved(sockets.delay.value_or(scene.settings().solveDelay));
        });
    }
    return Handle([drops] { drops->clear(); });
}

void showFilled(const Sockets& sockets, const Scene& scene, Clip& board) {
    for (const Sockets::Place& place : sockets.places)
        if (Clip* clip = board.find(place.clip))
            if (scene.state().isSet(place.filled) && !clip->isPlaying())
                clip->gotoAndStop(clip->frameCount());
}

} // namespace pellorin
