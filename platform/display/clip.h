#pragma once

#include "platform/core/signal.h"
#include "platform/display/condition.h"
#include "platform/display/draw_list.h"
#include "platform/display/tween.h"

#include <list>

namespace pellorin {

class Clip;
class Stage;

enum class Pointer { Down, Up, Click, Over, Out };

struct PointerEvent {
    Pointer kind;
    Clip& target;   ///< The innermost clip that takes taps there; the event bubbles up from it.
    Point position; ///< On the stage.
};

/// Points to a clip for as long as that has not been removed.
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(Clip& clip);

    Clip* get() const;
    Clip* operator->() const { return get(); }
    Clip& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<Clip*> clip_;
};

/// A node of the display tree: a drawing with a timeline, its children, and whatever code has tied
/// to it. Handlers, scripts, timers and tweens end the moment the clip is removed; the object
/// itself lasts until the current event has ended, so a clip may remove itself from its own
/// handler.
class Clip {
public:
    /// An empty container.
    explicit Clip(Stage& stage, std::string name = {});
    /// Stopped on the first frame of `art`, which must outlive the clip.
    Clip(Stage& stage, const ClipArt& art, std::string name = {});
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip();

    // The tree

    Stage& stage() const { return stage_; }
    const ClipArt& art() const { return art_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root down to this clip, with dots between.
    std::string path() const;
    Clip* parent() const { return parent_; }
    /// Back to front.
    const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }

    /// The descendant at a dotted path of names. A name belongs to its nearest named ancestor.
    Clip* find(std::string_view path) const;
    /// As `find`, for a clip that must be there: throws `std::logic_error` if it is not.
    Clip& child(std::string_view path) const;

    /// Puts a clip on top of the other children.
    template <typename T>
    T& add(std::unique_ptr<T> clip) {
        return static_cast<T&>(adopt(std::move(clip)));
    }
    Clip& add(const ClipArt& art, std::string name = {});
    void remove();
    void removeChildren();
    bool isRemoved() const { return removed_; }
    /// Goes to the top of its parent's children.
    void raise();

    // The timeline: frames count from 1, and pass at 30 a second

    int currentFrame() const { return frame_; }
    int frameCount() const { return std::max(art_.frameCount, 1); }
    /// The label of the current frame or of the nearest labelled one before it; empty if none.
    virtual std::string_view currentLabel() const;
    /// Throws `std::logic_error` if there is no such label.
    int frameOf(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    /// Plays on, wrapping from the last frame to the first.
    void play();
    void stop();
    /// Shows the frame (the nearest one, if there is no such frame) and runs its script, which may
    /// jump again. A jump to the frame already shown runs no script.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    /// Sets the script that runs on each arrival at `frame`, once its children exist.
    void onFrame(int frame, Action script);
    /// Runs `action` 30 times a second, whether the clip plays or not.
    Handle everyFrame(Action action);

    // Looks

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Whether it and all its ancestors are visible and have their conditions met.
    bool isShown() const;

    Point position() const { return position_; }
    void setPosition(Point position);
    float scale() const { return scale_; }
    void setScale(float scale);
    void setGlow(std::optional<Glow> glow);
    const std::optional<Glow>& glow() const { return glow_; }
    float opacity() const { return opacity_; }
    /// Holds until the clip's timeline poses it again, if it has one.
    void setOpacity(float opacity);

    /// The text of a field; empty at first.
    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// The language of all words in this clip, but for descendants that were given their own.
    void setLanguage(Language language);
    Language language() const;
    /// Decides the conditions in this clip. Call `factsChanged` whenever an answer has changed.
    void setFacts(Facts facts);
    void factsChanged();

    // Geometry

    Matrix toParent() const;
    Matrix toStage() const;
    Point localToStage(Point point) const { return toStage().apply(point); }
    Point stageToLocal(Point point) const { return toStage().inverted().apply(point); }
    /// The box round the shapes and areas of the clip and its visible children: on the stage, or in
    /// the coordinates of `space`.
    Rect bounds() const;
    Rect boundsIn(const Clip& space) const;
    /// Whether the two bounding boxes overlap.
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }
    /// Whether a point of the stage lies on a painted shape or an area.
    bool covers(Point point) const;

    // Input

    Touch touch() const { return touch_; }
    void setTouch(Touch touch);
    /// Off: the pointer passes through the clip and everything in it.
    void setInputEnabled(bool enabled);
    bool isInputEnabled() const { return inputEnabled_; }
    /// Off: the children take no input of their own, and a tap on them is a tap on this clip.
    void setChildInputEnabled(bool enabled);

    /// Hears the pointer events of this clip and those that bubble up to it.
    Handle listen(Pointer kind, std::function<void(const PointerEvent&)> listener);
    /// Makes the clip a target, with `action` in place of any that it was given before.
    void onClick(Action action);
    void onPress(Action action);
    /// Undoes `onClick` and `onPress`.
    void stopReacting();
    /// Runs when Enter is pressed in this editable field.
    void onEnter(Action action);

    // Things that end with the clip

    void keep(Handle handle);
    void after(Duration delay, Action action);
    /// Takes the place of the running tween, whose `done` then never runs.
    void tween(Tween tween);
    /// Leaves the clip where the running tween has brought it; its `done` never runs.
    void stopTween() { tween_.reset(); }
    bool isTweening() const { return tween_.has_value(); }
    void onRemoved(Action action) { keep(Handle(std::move(action))); }

private:
    friend class ClipRef;
    friend class Stage;
    friend class PointerRouter;

    struct RunningTween {
        Tween tween;
        Point fromPosition;
        float fromScale;
        Duration start;
        Handle end;
    };

    Clip& adopt(std::unique_ptr<Clip> clip);
    void discard();
    void destroyChildren();
    void changed() const;

    void goTo(int frame);
    void placeChildren(int frame);
    void place(int index, int frame);
    void followTimeline(int frame);
    void stepTween();
    void decideCondition();

    bool isSeen() const { return visible_ && conditionMet_; }
    const Picture* picture() const;
    const Shape* shape() const;
    Rect boundsUnder(const Matrix& matrix) const;
    bool coversLocal(Point point) const;
    void react(Handle& slot, Pointer kind, Action action);

    Stage& stage_;
    const ClipArt& art_;
    std::string name_;
    std::shared_ptr<Clip*> self_;
    Clip* parent_ = nullptr;
    std::vector<std::unique_ptr<Clip>> children_;
    bool removed_ = false;
    int placement_ = -1; ///< Its index in the parent's drawing; -1 if code added it.
    std::vector<bool> placed_;

    int frame_ = 1;
    bool playing_ = false;
    std::map<int, Action> scripts_;
    Signal<> frameTicked_;

    bool visible_ = true;
    bool conditionMet_ = true;
    Point position_;
    float scale_ = 1;
    Matrix pose_;
    float opacity_ = 1;
    std::optional<Glow> glow_;
    std::string text_;
    std::optional<Language> language_;
    Facts facts_;

    Touch touch_ = Touch::Through;
    bool inputEnabled_ = true;
    bool childInputEnabled_ = true;
    Signal<const PointerEvent&> pointerEvents_;
    Handle click_;
    Handle press_;
    Action enter_;

    std::optional<RunningTween> tween_;
    std::list<Handle> kept_;
};

} // namespace pellorin
