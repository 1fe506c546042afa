/*
 * Lets scattered pieces be tapped and flown into a counter that shows how many are in. A tap sets
 * the flags first and starts the flight after, so a visit that ends in mid-air loses nothing: the
 * next setup draws the counter from the flags. Several pieces may share one collection, and their
 * numbers start at 1.
 */
#include "levels/framework/puzzles/collections.h"

#include <fmt/format.h>

#include <set>

namespace pellorin {
namespace {

Clip& socketOf(Clip& counter, int number) {
    return counter.child(fmt::format("i{}", number));
}

int piecesIn(const Collection& collection, const LevelState& state) {
    return static_cast<int>(std::ranges::count_if(
        collection.pieces, [&state](Flag piece) { return state.isSet(piece); }));
}

/// What shows follows the pieces' own flags; the count and the completion are kept beside them for
/// the save, as the saved game has always had them.
void showCount(Clip& counter, const Collection& collection, const LevelState& state) {
    const int in = piecesIn(collection, state);
    // A full collection shows the counter's last frame, with or without sockets.
    if (in == std::ssize(collection.pieces)) {
        counter.gotoAndStop(counter.frameCount());
        return;
    }
    // Frame 1 means none, so two pieces in show frame 3.
    if (!collection.bySockets) {
        counter.gotoAndStop(in + 1);
        return;
    }
    for (std::size_t i = 0; i < collection.pieces.size(); ++i)
        socketOf(counter, static_cast<int>(i) + 1).setVisible(state.isSet(collection.pieces[i]));
}

void collect(Scene& scene, const Piece& piece, Clip& picture) {
    const Collection& collection = *piece.of;
    LevelState& state = scene.state();
    Clip& counter = scene.child(collection.counter);

    // Counted at once, for the save; shown once it has flown into its holder.
    state.set(collection.pieces.at(piece.number - 1));
    // The count is kept as text, so it is read as a number, raised and written back: "2" becomes
    // "3".
    state.set(collection.count, std::to_string(state.record().get(collection.count).toInt() + 1));
    // Worked out after this piece's flag is set, so the last piece counts itself.
    const bool complete = piecesIn(collection, state) == std::ssize(collection.pieces);
    if (complete)
        state.set(collection.complete, "true");
    scene.sounds().playPickUp();
    // Another tap would raise the count again for the same piece.
    picture.stopReacting();

    scene.sendInto(picture, counter, [&scene, &piece, &picture, &counter, complete] {
        const Collection& collection = *piece.of;
        picture.hide();
        if (Clip* sparkle = counter.find(collection.sparkle))
            scene.animate(*sparkle, {.locksInput = false}); // Once, to rest on its last frame.
        // The last piece plays the whole counter through to its last frame instead of showing its
        // socket.
        if (collection.bySockets && complete)
            scene.animate(counter, {});
        else if (collection.bySockets)
            socketOf(counter, piece.number).show();
        else
            counter.gotoAndStop(piecesIn(collection, scene.state()) + 1);
    });
}

} // namespace

void setUpCollections(Scene& scene) {
    std::set<const Collection*> shown;
    for (const Piece& piece : scene.design().pieces) {
        // The counter is drawn once for each collection, however many of its pieces lie here.
        if (shown.insert(piece.of).second)
            showCount(scene.child(piece.of->counter), *piece.of, scene.state());

        Clip& picture = scene.child(piece.clip).child("pt1");
        // Piece 3 has its flag at index 2; `at` throws if the number is 0 or too large.
        if (scene.state().isSet(piece.of->pieces.at(piece.number - 1)))
            picture.hide();
        else
            picture.onClick([&scene, &piece, &picture] { collect(scene, piece, picture); });
    }
}

} // namespace pellorin
