#pragma once

#include "platform/display/stage.h"

namespace pellorin {

/// Turns the one pointer into events on clips: finds what lies under it, and follows the hover, the
/// press, the drag and the keyboard's focus.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    void move(Point position);
    void down(Point position);
    void up(Point position);
    void lose();
    /// Catches up with changes of the tree under a pointer that has not moved.
    void refresh();

    Handle startDrag(Clip& clip, Drag drag);

    Point position() const { return position_; }
    Clip* hovered() const { return hovered_.get(); }
    Clip* focused() const { return focused_.get(); }
    Clip* dragged() const { return drag_ ? drag_->clip.get() : nullptr; }
    /// The clip that is being pressed, while the pointer is still on it.
    Clip* held() const { return pressed_.get() == hovered_.get() ? pressed_.get() : nullptr; }

    Clip* targetAt(Point position) const;
    static Rect targetBounds(const Clip& clip);

private:
    struct RunningDrag {
        ClipRef clip;
        Point grip; ///< From the pointer to the clip, in its parent's coordinates.
        Drag drag;
    };

    static Clip* pick(Clip& clip, Point position, const Matrix& parentToStage);
    static bool takesTapAt(const Clip& clip, Point position);
    static bool takesInput(const Clip& clip);
    static void collectTapAreas(const Clip& clip, std::vector<const Clip*>& areas);

    void send(Pointer kind, Clip* target);
    void hover(Clip* target);
    void press(Clip* target);
    void focus(Clip* field);
    void endDrag(Action Drag::*how);

    Stage& stage_;
    Point position_;
    bool present_ = false;
    ClipRef hovered_;
    ClipRef pressed_;
    ClipRef focused_;
    std::optional<RunningDrag> drag_;
    long dragsStarted_ = 0;
};

} // namespace pellorin
