#include "levels/framework/puzzles/collections.h"

#include <fmt/format.h>

#include <set>

namespace pellorin {
namespace {

Clip& socketOf(Clip& counter, int number) {
    return counter.child(fmt::format("i{}", number));
}

bool hasAllPieces(const Collection& collection, const LevelState& state) {
    return std::ranges::all_of(collection.pieces,
                               [&state](Flag piece) { return state.isSet(piece); });
}

/// The count is its own saved value, not the number of pieces taken: each pick-up adds one.
void showCount(Clip& counter, const Collection& collection, const LevelState& state) {
    if (collection.bySockets) {
        if (hasAllPieces(collection, state)) {
            counter.gotoAndStop(counter.frameCount());
            return;
        }
        for (std::size_t i = 0; i < collection.pieces.size(); ++i)
            socketOf(counter, static_cast<int>(i) + 1)
                .setVisible(state.isSet(collection.pieces[i]));
    } else if (state.isSet(collection.complete)) {
        counter.gotoAndStop(counter.frameCount());
    } else {
        counter.gotoAndStop(state.record().get(collection.count).toInt() + 1);
    }
}

void collect(Scene& scene, const Piece& piece, Clip& picture) {
    const Collection& collection = *piece.of;
    LevelState& state = scene.state();
    Clip& counter = scene.child(collection.counter);

    state.set(collection.pieces.at(piece.number - 1));
    const int count = state.record().get(collection.count).toInt() + 1;
    state.set(collection.count, std::to_string(count));
    scene.sounds().playPickUp();
    if (collection.bySockets)
        socketOf(counter, piece.number).show();
    else
        counter.gotoAndStop(count + 1);
    if (Clip* sparkle = counter.find("sprak"))
        scene.animate(*sparkle, {.locksInput = false}); // Once, to rest on its last frame.

    if (count >= std::ssize(collection.pieces)) {
        state.set(collection.complete, "true");
        if (collection.bySockets)
            scene.animate(counter, {});
    }
    picture.hide();
    picture.stopReacting();
}

} // namespace

void setUpCollections(Scene& scene) {
    std::set<const Collection*> shown;
    for (const Piece& piece : scene.design().pieces) {
        if (shown.insert(piece.of).second)
            showCount(scene.child(piece.of->counter), *piece.of, scene.state());

        Clip& picture = scene.child(piece.clip).child("pt1");
        if (scene.state().isSet(piece.of->pieces.at(piece.number - 1)))
            picture.hide();
        else
            picture.onClick([&scene, &piece, &picture] { collect(scene, piece, picture); });
    }
}

} // namespace pellorin
