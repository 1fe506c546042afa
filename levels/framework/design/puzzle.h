#pragma once

// The kinds of puzzle that levels share, as a level states them. Conditions are written as in a
// drawing's `data-when`, over the level's flags; paths are dotted instance names.

#include "platform/core/scheduler.h"

#include <string_view>
#include <variant>
#include <vector>

namespace pellorin {

class Clip;
class Scene;

/// An item's number, from 1: its frame in the level's drawing "items".
using Item = int;
using Flag = std::string_view;
using Condition = std::string_view;

/// An item lying there to be picked up, until it has been.
struct Offer {
    Offer(Item item, std::string_view clip = {}) : item(item), clip(clip) {}

    Item item;
    std::string_view clip; ///< Empty: the level's `offerClip`.
};

/// A tap on a child of the puzzle: a lid, a door, a page.
struct Tap {
    std::string_view on; ///< Empty: the whole puzzle.
    Condition needs;
};

/// One of `items`, dragged onto the puzzle.
struct Drop {
    std::vector<Item> items;
    std::string_view on; ///< Empty: the whole puzzle.
    Condition needs;
    /// The item leaves its slot only while the step plays. See `ItemDesign::usedUpWhen`.
    bool lent = false;
};

/// Numbered dials, each turned one face on by a tap on itself, or by the button of its number (a
/// slider, a clock's hand). They start on `startFace` at every visit.
struct Dials {
    std::vector<int> answer;       ///< The frame of each dial.
    Condition armedBy;             ///< Until then the dials do not turn.
    Condition needs;               ///< Until then they turn, but the answer opens nothing.
    std::optional<Duration> delay; ///< In place of the level's `solveDelay`.
    int startFace = 1;
    /// Past the last face to the first; else as the level's `dialsWrap`.
    std::optional<bool> wraps;
    /// The dials' names without their number; else the level's `dialPrefix`.
    std::string_view prefix;
    /// With a name, `<buttons>K` turns dial K (a slider, a clock's hand), and a tap on a dial does
    /// not.
    std::string_view buttons;
};

/// One dial, such as a clock's face, turned a face on by each tap and round past its last, that
/// must come to `faces` in order. Each one reached in its turn moves its mark `<marks>K` to frame
/// 2; other faces pass unnoticed, and nothing goes back.
struct DialOrder {
    std::vector<int> faces;
    std::string_view dial = "clock";
    std::string_view marks = "n";
    Condition armedBy;             ///< Until then the dial does not turn.
    std::optional<Duration> delay; ///< In place of the level's `solveDelay`.
};

/// Numbered buttons to be pressed in one order. A wrong press starts the entry afresh, and does not
/// count as the first press of the next try.
struct Presses {
    /// What the player sees of the entry so far.
    enum class Shows {
        LitButtons, ///< Each right press moves its button one frame on; a wrong one puts all back.
        Progress,   ///< The clip `progress` shows frame 1 + the number of right presses.
        Nothing,
    };

    int buttonCount = 0;
    std::vector<int> answer;
    Condition armedBy; ///< Until then a press does nothing.
    Condition needs;   ///< Asked at each press: until it holds, a press counts for nothing.
    std::string_view prefix = "n";
    Shows shows = Shows::LitButtons;
    std::string_view progress = "s1";
    std::optional<Duration> delay; ///< In place of the level's `solveDelay`.
};

/// Places that each take one item, in any order. A place is a clip that is empty on its first frame
/// and filled on its last. An item goes to the first free place that takes it.
struct Sockets {
    struct Place {
        std::string_view clip;
        Flag filled;
        std::vector<Item> items;
    };

    std::vector<Place> places;
    bool aimed = false; ///< The item must touch the place itself, not just the board.
    bool locksInput = true;
    std::optional<Duration> delay; ///< In place of the level's `solveDelay`.
};

/// Nothing but coming to the scene while the condition holds. As a later step it waits for the next
/// visit: it does not fire when the step before it comes to rest.
struct Arrival {
    Condition needs;
};

/// Tells a step that its trigger has fired, and how long to wait before playing.
using Solved = std::function<void(Duration delay)>;

/// A puzzle of one level alone. `arm` sets the clip up for play, which lasts as long as its handle.
struct OneOff {
    Handle (*arm)(Scene& scene, Clip& clip, Solved solved);
};

using Trigger = std::variant<Tap, Drop, Dials, DialOrder, Presses, Sockets, Arrival, OneOff>;

/// A move to another scene, made only while `when` holds.
struct Way {
    std::string_view to;
    Condition when;
};

/// One advance of a puzzle: what sets it off, the frames it plays with input locked, and what the
/// player finds where it comes to rest. A step that was done before is shown at rest at once.
struct Step {
    static constexpr int lastFrame = 0;

    Trigger by;
    Flag sets; ///< Set the moment the trigger fires; marks the step as done.
    /// Also marks the step as done, for steps that store nothing of their own: four levers pulled
    /// in turn, of which only the first stage is stored, are all done once it is.
    Condition doneWhen;
    int from = 0; ///< The first frame played; 0 for the one after the previous rest.
    int rest = lastFrame;
    bool locksInput = true;
    /// With a value, a skip button shows while the step waits; a press on it fires the trigger, and
    /// the step plays this long after. Firing both ways finishes the step once.
    std::optional<Duration> skip;

    // At rest, also on every later visit:
    Flag reveals; ///< Marks the step as done if it `sets` nothing.
    std::vector<Offer> offers;
    Way leadsTo;

    /// At rest, but only straight after playing.
    void (*then)(Scene&) = nullptr;
};

/// A clip that rests on its first frame and goes through its steps in order.
struct Puzzle {
    std::string_view clip;
    std::vector<Step> steps;
};

/// A lid, a cover or a switch that a tap on `on` opens, and another tap shuts again at once. It is
/// found as it was left; what it holds is offered while it is open.
struct Cover {
    std::string_view clip;
    Flag open;
    std::vector<Offer> holds;
    std::string_view on = "mc";
    Condition needs; ///< Until then it does not open.
};

/// Things that are picked up where they lie and counted, never carried: candles into their holder.
/// Each piece is a clip of its own with the picture `pt1`, in the scene of the counter.
struct Collection {
    std::string_view counter; ///< Shows K pieces on frame K + 1, or piece K as its child `i<K>`.
    Flag count;               ///< Saved as decimal text.
    Flag complete;            ///< Saved as the text "true" once all the pieces are in.
    std::vector<Flag> pieces; ///< Each piece's taken flag, by its number from 1.
    /// The counter shows which pieces are in, as its sockets `i<K>`, and plays on from frame 2
    /// once all are.
    bool bySockets = false;
    std::string_view sparkle = "sprak"; ///< A child of the counter, played once at each piece.
};

/// One piece of a collection, lying in a scene.
struct Piece {
    std::string_view clip;
    const Collection* of;
    int number; ///< From 1.
};

/// The usual dial lock: a clip named "lock" that opens in one step, once the `clues` hold.
inline Puzzle dialLock(std::vector<int> answer, Condition clues, Flag opened,
                       std::vector<Offer> inside) {
    return {"lock",
            {{.by = Dials{.answer = std::move(answer), .needs = clues},
              .sets = opened,
              .offers = std::move(inside)}}};
}

} // namespace pellorin
