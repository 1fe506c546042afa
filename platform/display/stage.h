#pragma once

#include "platform/display/clip.h"

namespace pellorin {

class PointerRouter;

/// What a drag tells whoever started it. It ends with `released` or `lost`, unless its handle ends
/// it first.
struct Drag {
    std::optional<Rect> within; ///< Limits the clip's position, in its parent's coordinates.
    Action moved;
    Action released;
    Action lost; ///< The pointer went away without a release, or the clip stopped taking input.
};

/// The display tree with its clock and its input. Game code uses the first group of members; a
/// backend feeds the second and shows the third.
class Stage {
public:
    static constexpr Duration framePeriod{33'333};

    explicit Stage(Scheduler& scheduler);
    ~Stage();

    // For the game

    Scheduler& scheduler() const { return scheduler_; }
    /// An empty clip until `setRoot` is called.
    Clip& root() const { return *root_; }
    /// Removes the previous root.
    void setRoot(std::unique_ptr<Clip> root);
    /// Destroys the whole tree now; not for use during an event.
    void clear();

    Point pointerPosition() const;
    /// The pointer has been let go, wherever it was, or lost.
    Signal<> pointerReleased;
    /// Has `clip` follow the pointer, keeping its offset, drawn above everything and unclipped.
    Handle startDrag(Clip& clip, Drag drag);

    /// Destroys `thing` once the current event has ended, after all that was retired before it. A
    /// module is retired after the clips that run its code have been removed.
    void retire(std::shared_ptr<void> thing);

    /// Says that this drawing may be shown next, so that a backend can decode it ahead.
    void expect(const ClipArt& drawing) const;

    // From a backend: each call is one event

    void pointerMoved(Point position);
    void pointerDown(Point position);
    void pointerUp(Point position);
    /// The pointer has left the window or the finger the screen; a press in progress is dropped.
    void pointerLost();
    /// These go to the focused field. `text` is UTF-8.
    void typeText(std::string_view text);
    void typeBackspace();
    void typeEnter();

    /// Runs all timers and frames up to `time`, and moves the tweens to it. Call it after any event
    /// that did not come through the stage too: it ends that event.
    void advanceTo(Duration time);

    // To a backend

    /// Whether anything has changed since the last `drawList`.
    bool needsRedraw() const { return changed_; }
    DrawList drawList();
    /// Tweens need `advanceTo` at the display's rate; all else is a timer of the scheduler.
    bool isTweening() const;
    /// Whether a tween runs or a timeline plays that does not just loop.
    bool isMoving() const;
    bool wantsHandCursor() const;
    /// The editable field that was tapped last, while it shows: the keyboard is up for it.
    Clip* focusedField() const;
    /// The clip that a tap at `position` would go to.
    Clip* targetAt(Point position) const;
    /// The box on the stage within which `clip` takes taps.
    Rect targetBounds(const Clip& clip) const;

    /// What `expect` was told, as it first shows. The pictures are valid only during the signal.
    Signal<const std::vector<const Picture*>&> picturesExpected;

private:
    friend class Clip;
    friend class PointerRouter;

    void endEvent();
    void tick();
    /// With `glow`, only halos are painted.
    void paint(const Clip& clip, DrawItem item, const Glow* glow, DrawList& list) const;
    void paintContent(const Clip& clip, const DrawItem& item, const Glow* glow,
                      DrawList& list) const;
    void retireClip(std::unique_ptr<Clip> clip);

    Scheduler& scheduler_;
    bool changed_ = true;
    std::vector<std::shared_ptr<void>> retired_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<Clip> root_;
    Handle ticker_;
};

} // namespace pellorin
