/*
 * Walks a level's tables beside its drawings and gathers every misfit it meets as a line of text.
 * The scenes are walked before the items, because they fill `offered_`, in which the items are
 * then looked up. Flags are gathered as set or read along the way and compared only at the end, so
 * a flag may be read before the entry that sets it. A lookup that fails reports its fault and
 * gives null, and the caller then skips what depends on it and goes on.
 */
#include "levels/framework/design/design_check.h"

#include "platform/display/condition.h"

#include <fmt/format.h>

#include <set>

namespace pellorin {
namespace {

class DesignCheck {
public:
    explicit DesignCheck(const LevelDesign& design)
        : design_(design),
          flagsSet_(design.scriptFlags.begin(), design.scriptFlags.end()),
          offered_(design.scriptItems.begin(), design.scriptItems.end()) {}

    std::vector<std::string> run() {
        // Called only for the fault that a missing drawing leaves behind.
        for (const std::string_view screen : {"start", "inst", "cong", "items"})
            drawing(screen);
        for (const SceneDesign& scene : design_.scenes)
            check(scene);

        // Without this, faults in the items and tallies would be put down to the scene checked
        // last.
        where_ = "the level";
        for (const ItemDesign& item : design_.items)
            check(item);
        for (const Tally& tally : design_.tallies) {
            flagsSet_.insert(tally.sets);
            reads(tally.when);
        }
        for (const auto& [flag, where] : flagsRead_)
            if (!flagsSet_.contains(flag))
                faults_.push_back(fmt::format("{}: nothing sets the flag '{}'", where, flag));
        return faults_;
    }

private:
    void check(const ItemDesign& item) {
        flagsSet_.insert(item.taken);
        reads(item.usedUpWhen);
        leadsTo(item.view);
        // Scripts' items are in the set from the start; the others got there while the scenes were
        // checked.
        if (!offered_.contains(item.item))
            fault(fmt::format("nothing offers item {}", item.item));
        // Both drawings are optional, but one that exists needs a frame for each item's number.
        for (const std::string_view name : {"items", "item_names"})
            if (design_.art.has(name))
                hasFrame(design_.art[name], item.item);
    }

    void check(const SceneDesign& scene) {
        // This also names the scene as the place of the faults that follow. A scene without a
        // drawing is skipped whole, so flags that it alone sets, and items that it alone offers,
        // are reported missing as well.
        const ClipArt* art = drawing(scene.label);
        if (art == nullptr)
            return;
        checkDrawing(*art);
        leadsTo(scene.back);
        flagsSet_.insert(scene.sets);
        for (const Hint& hint : scene.hints) {
            reads(hint.shownWhile);
            if (const ClipArt* clip = part(*art, hint.clipName()))
                hasFrame(*clip, 2);
        }
        for (const Offer& offer : scene.pickUps)
            check(offer, *art);
        // A step's clips are sought inside its puzzle's clip, while pick-ups are sought in the
        // whole scene.
        for (const Puzzle& puzzle : scene.puzzles)
            if (const ClipArt* clip = part(*art, puzzle.clip))
                for (const Step& step : puzzle.steps)
                    check(step, *clip);
        for (const Cover& cover : scene.covers)
            check(cover, *art);
        for (const Piece& piece : scene.pieces)
            check(piece, *art);
        if (!scene.isRoom() && !scene.isInspectionView() && scene.back.empty() &&
            !scene.closesToRoom)
            fault("there is no way back"); // Nor one to be kept from a game continued here.
        if (scene.closesToRoom && !backReachesRoom(scene))
            fault("its ways back reach no room, where a continued game's `closeBtn1` would lead");
    }

    // Follows `back` from scene to scene. Close-ups that lead back to each other would go round
    // for ever, so the walk is bounded: with 3 scenes it looks at 4 places at most, enough to have
    // met each one. A `back` that names no scene ends it at once.
    bool backReachesRoom(const SceneDesign& scene) const {
        const SceneDesign* place = &scene;
        for (std::size_t i = 0; place != nullptr && i <= design_.scenes.size(); ++i) {
            if (place->isRoom())
                return true;
            place = design_.scene(place->back);
        }
        return false;
    }

    void check(const Cover& cover, const ClipArt& scene) {
        flagsSet_.insert(cover.open);
        reads(cover.needs);
        if (const ClipArt* clip = part(scene, cover.clip)) {
            hasFrame(*clip, 2);
            // The result is not needed; the call reports a missing clip.
            part(*clip, cover.on);
            for (const Offer& offer : cover.holds)
                check(offer, *clip);
        }
    }

    void check(const Piece& piece, const ClipArt& scene) {
        const Collection& collection = *piece.of;
        flagsSet_.insert({collection.count, collection.complete});
        // The number is tested before it is used as an index. Of four pieces, 0 and 5 are faults,
        // and 4 reads index 3. A piece's flag counts as set only if the piece lies in some scene.
        if (piece.number < 1 || piece.number > std::ssize(collection.pieces))
            fault(fmt::format("'{}' is no piece of its collection", piece.clip));
        else
            flagsSet_.insert(collection.pieces[piece.number - 1]);
        if (const ClipArt* clip = part(scene, piece.clip))
            part(*clip, "pt1");
        if (const ClipArt* counter = part(scene, collection.counter)) {
            if (collection.bySockets)
                part(*counter, fmt::format("i{}", piece.number));
            else
                hasFrame(*counter, static_cast<int>(collection.pieces.size()) + 1);
        }
    }

    // Goes down through all the children. A name such as "zoomdoor" opens the scene of that label
    // when tapped, so the scene must exist, unless a hot spot of that name says where it leads.
    void checkDrawing(const ClipArt& art) {
        reads(art.condition);
        const bool isAlias = std::ranges::count(design_.hotSpots, art.name, &HotSpot::name) > 0;
        if (!isAlias && namesScene(art.name))
            leadsTo(art.name);
        for (const ClipArt& child : art.children)
            checkDrawing(child);
    }

    void check(const Step& step, const ClipArt& clip) {
        flagsSet_.insert({step.sets, step.reveals});
        // Zero in `from` or `rest` stands for a frame worked out later, so it asks for nothing
        // here. The 2 remains, since a clip of one frame has nothing to play. With `from` 0 and
        // `rest` 5, five frames are needed.
        hasFrame(clip, std::max({step.from, step.rest, 2}));
        leadsTo(step.leadsTo.to);
        reads(step.leadsTo.when);
        reads(step.doneWhen);
        for (const Offer& offer : step.offers)
            check(offer, clip);
        // The overload is chosen by the kind of trigger, so a kind added to `Trigger` needs one
        // here too.
        std::visit([&](const auto& trigger) { check(trigger, clip); }, step.by);
    }

    void check(const Offer& offer, const ClipArt& clip) {
        offered_.insert(offer.item);
        part(clip, offer.clip.empty() ? design_.settings.offerClip : offer.clip);
    }

    void check(const Tap& tap, const ClipArt& clip) {
        part(clip, tap.on);
        reads(tap.needs);
    }

    void check(const Drop& drop, const ClipArt& clip) {
        part(clip, drop.on);
        reads(drop.needs);
    }

    void check(const Dials& dials, const ClipArt& clip) {
        reads(dials.armedBy);
        reads(dials.needs);
        const std::string_view prefix =
            dials.prefix.empty() ? design_.settings.dialPrefix : dials.prefix;
        for (std::size_t i = 0; i < dials.answer.size(); ++i) {
            // Each dial must be able to show both its answer and the face it starts on. Three
            // answers with the prefix "N" ask for N1, N2 and N3.
            if (const ClipArt* dial = part(clip, fmt::format("{}{}", prefix, i + 1)))
                hasFrame(*dial, std::max(dials.answer[i], dials.startFace));
            if (!dials.buttons.empty())
                part(clip, fmt::format("{}{}", dials.buttons, i + 1));
        }
    }

    void check(const DialOrder& order, const ClipArt& clip) {
        reads(order.armedBy);
        // Every face in the order must exist on the one dial, and each has a mark of its own,
        // numbered from 1.
        if (const ClipArt* dial = part(clip, order.dial))
            for (const int face : order.faces)
                hasFrame(*dial, face);
        for (std::size_t step = 1; step <= order.faces.size(); ++step)
            if (const ClipArt* mark = part(clip, fmt::format("{}{}", order.marks, step)))
                hasFrame(*mark, 2);
    }

    void check(const Presses& presses, const ClipArt& clip) {
        reads(presses.armedBy);
        reads(presses.needs);
        for (int number = 1; number <= presses.buttonCount; ++number)
            part(clip, fmt::format("{}{}", presses.prefix, number));
        // Only this way of showing the entry uses the `progress` clip. An answer of four presses
        // needs five frames, the first for none.
        if (presses.shows == Presses::Shows::Progress)
            if (const ClipArt* progress = part(clip, presses.progress))
                hasFrame(*progress, static_cast<int>(presses.answer.size()) + 1);
    }

    void check(const Sockets& sockets, const ClipArt& clip) {
        for (const Sockets::Place& place : sockets.places) {
            flagsSet_.insert(place.filled);
            // With a single frame, empty and filled would look the same.
            if (const ClipArt* socket = part(clip, place.clip))
                hasFrame(*socket, 2);
        }
    }

    void check(const Arrival& arrival, const ClipArt&) { reads(arrival.needs); }
    // A one-off is code, with nothing in the tables to compare. Flags that such code alone sets
    // must stand in `scriptFlags`.
    void check(const OneOff&, const ClipArt&) {}

    const ClipArt* drawing(std::string_view name) {
        where_ = name;
        if (design_.art.has(name))
            return &design_.art[name];
        fault("there is no such drawing");
        return nullptr;
    }

    // An empty path means the clip itself and cannot fail. Null means that the fault has been
    // reported already.
    const ClipArt* part(const ClipArt& clip, std::string_view path) {
        const ClipArt* found = path.empty() ? &clip : clip.find(path);
        if (found == nullptr)
            fault(fmt::format("no clip '{}' in '{}'", path, clip.name));
        return found;
    }

    // A frame count below 1 is taken as one frame, so asking for frame 1 is never a fault.
    void hasFrame(const ClipArt& clip, int frame) {
        if (frame > std::max(clip.frameCount, 1))
            fault(fmt::format("'{}' has no frame {}", clip.name, frame));
    }

    // An empty label means that there is no way to follow, and passes.
    void leadsTo(std::string_view label) {
        if (!label.empty() && design_.scene(label) == nullptr)
            fault(fmt::format("there is no scene '{}'", label));
    }

    // `emplace` keeps an entry that is there already, so a flag that nothing sets is reported
    // once, with the first place that read it.
    void reads(Condition condition) {
        for (const Flag flag : namesIn(condition))
            flagsRead_.emplace(flag, where_);
    }

    void fault(std::string_view what) { faults_.push_back(fmt::format("{}: {}", where_, what)); }

    // The design must outlive this object: the flags and `where_` are views of text that it does
    // not own.
    const LevelDesign& design_;
    std::string_view where_;
    std::set<Flag> flagsSet_;
    std::map<Flag, std::string_view> flagsRead_;
    std::set<Item> offered_;
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> faultsOf(const LevelDesign& design) {
    return DesignCheck(design).run();
}

} // namespace pellorin
