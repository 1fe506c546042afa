/*
 * Runs a tree of clips, each owned by its parent and built from its drawing. A jump to a frame
 * goes through `goTo`, which fits the children to the frame and then runs its script; a clip
 * without a timeline of its own hands its parent's frame on to its children. Changes to tree,
 * looks or facts set the stage's `changed_`. Removal first ends what is tied to the clip, then
 * gives the object to the stage, and the walks that remove clips go over ClipRefs because code
 * that runs meanwhile may remove more.
 */
#include "platform/display/clip.h"

#include "platform/display/stage.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace pellorin {
namespace {

// Shared by all plain containers. Clips hold their art by reference, so it has to outlive them.
const ClipArt noArt;

/// For walks during which clips may come and go.
std::vector<ClipRef> referencesTo(const std::vector<std::unique_ptr<Clip>>& clips) {
    std::vector<ClipRef> references;
    references.reserve(clips.size());
    for (const auto& clip : clips)
        references.emplace_back(*clip);
    return references;
}

} // namespace

// Watches `self_`, which `discard` resets, so the reference turns null on removal although the
// object still exists for a while. One taken after removal is null from the start.
ClipRef::ClipRef(Clip& clip) : clip_(clip.self_) {}

Clip* ClipRef::get() const {
    const auto clip = clip_.lock();
    return clip ? *clip : nullptr;
}

Clip::Clip(Stage& stage, std::string name) : Clip(stage, noArt, std::move(name)) {}

Clip::Clip(Stage& stage, const ClipArt& art, std::string name)
    : stage_(stage),
      art_(art),
      name_(name.empty() ? std::string(art.name) : std::move(name)),
      self_(std::make_shared<Clip*>(this)),
      placed_(art.children.size()),
      playing_(art.loops),
      position_(art.origin),
      touch_(art.touch) {
    if (const auto* field = std::get_if<Field>(&art.content); field && field->editableLength > 0)
        touch_ = Touch::Spot;
    // Each child does the same in its own constructor, so the tree for frame 1 is complete on
    // return. No script can have been set yet, so none runs for this frame.
    placeChildren(frame_);
}

Clip::~Clip() = default;

// The tree

std::string Clip::path() const {
    const std::string above = parent_ != nullptr ? parent_->path() : std::string();
    // Unnamed clips leave no mark: "a", then an unnamed clip, then "b" gives "a.b".
    return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

// Searches as `ClipArt::find` does, but among the clips that exist now, so a path known to the
// drawing may be missing here on some frames.
Clip* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    for (const auto& child : children_) {
        Clip* found = nullptr;
        if (child->name_.empty())
            found = child->find(path);
        else if (child->name_ == path.substr(0, dot))
            found = dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

Clip& Clip::child(std::string_view path) const {
    if (Clip* found = find(path))
        return *found;
    throw std::logic_error(
        fmt::format("no clip '{}' in '{}' on frame {}", path, this->path(), frame_));
}

Clip& Clip::add(const ClipArt& art, std::string name) {
    return adopt(std::make_unique<Clip>(stage_, art, std::move(name)));
}

Clip& Clip::adopt(std::unique_ptr<Clip> clip) {
    Clip& added = *children_.emplace_back(std::move(clip));
    added.parent_ = this;
    // Needs `parent_` to be set, because facts and language are looked up through the ancestors.
    added.factsChanged();
    // What is added to a removed clip is ended at once, or its timers and references would live on
    // in a dead tree.
    if (removed_)
        added.discard();
    return added;
}

void Clip::remove() {
    if (removed_ || parent_ == nullptr)
        return;
    // Comes before the search for the entry, since ending what the clip keeps may run `onRemoved`
    // actions, and these may add or remove siblings.
    discard();
    auto& siblings = parent_->children_;
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get);
    // The stage takes the object over, so that erasing the emptied entry does not destroy the clip
    // whose method is still running.
    stage_.retireClip(std::move(*entry));
    siblings.erase(entry);
    parent_ = nullptr;
    changed();
}

void Clip::removeChildren() {
    for (const ClipRef& child : referencesTo(children_))
        if (child)
            child->remove();
}

void Clip::raise() {
    if (parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get);
    // Moves this clip to the end and keeps the order of the others: raising B in A B C D gives A C
    // D B.
    std::rotate(entry, std::next(entry), siblings.end());
    changed();
}

void Clip::discard() {
    // Set first, so that code run by the lines below can no longer start timers, tweens or jumps
    // on this clip.
    removed_ = true;
    self_.reset();
    tween_.reset();
    // The list is moved out before it is cleared, so that an action run by a dying handle finds
    // `kept_` empty and not half destroyed.
    std::exchange(kept_, {}).clear();
    for (const ClipRef& child : referencesTo(children_))
        if (child)
            child->discard();
}

// Children go before their parent's own members, which may hold the modules that they came from.
void Clip::destroyChildren() {
    for (const auto& child : children_)
        child->destroyChildren();
    children_.clear();
}

void Clip::changed() const {
    stage_.changed_ = true;
}

// The timeline

std::string_view Clip::currentLabel() const {
    // The first label after the frame; the one before it is in force. With labels on 1 and 10,
    // frame 9 has the first and frame 10 the second.
    const auto after = std::ranges::upper_bound(art_.labels, frame_, {}, &FrameLabel::frame);
    return after == art_.labels.begin() ? std::string_view() : std::prev(after)->name;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(art_.labels, label, &FrameLabel::name);
    if (found == art_.labels.end())
        throw std::logic_error(fmt::format("no label '{}' in '{}'", label, path()));
    return found->frame;
}

void Clip::play() {
    // A clip of one frame has nowhere to go and stays stopped.
    playing_ = frameCount() > 1;
}

void Clip::stop() {
    playing_ = false;
}

void Clip::gotoAndStop(int frame) {
    stop();
    goTo(frame);
}

void Clip::gotoAndPlay(int frame) {
    // Before the jump, because the script of the frame runs inside `goTo` and may call `stop`,
    // which would otherwise be undone.
    play();
    goTo(frame);
}

void Clip::onFrame(int frame, Action script) {
    scripts_[frame] = std::move(script);
}

Handle Clip::everyFrame(Action action) {
    return frameTicked_.connect(std::move(action));
}

void Clip::goTo(int frame) {
    frame = std::clamp(frame, 1, frameCount());
    // Compared after clamping: in a clip of 10 frames that stands on 10, a jump to 12 does
    // nothing. It also ends the recursion when a script jumps to its own frame.
    if (removed_ || frame == frame_)
        return;
    // The frame and its children are in place before the script runs, so the script can find them
    // and may jump again.
    frame_ = frame;
    placeChildren(frame);
    changed();
    if (const auto script = scripts_.find(frame); script != scripts_.end() && script->second) {
        const Action running = script->second; // A copy, since a script may replace itself.
        running();
    }
}

void Clip::placeChildren(int frame) {
    for (const ClipRef& child : referencesTo(children_)) {
        // Clips that code added have a placement of -1 and do not depend on the frame.
        if (!child || child->placement_ < 0)
            continue;
        if (child->art_.existsOn(frame))
            child->followTimeline(frame);
        else
            child->remove();
    }
    // `placed_` remembers that the drawing has had its turn, not that the clip is still there. If
    // code removes a child of frames 5 to 8 on frame 6, it stays away on 7; after a visit to 9, a
    // jump back to 5 makes a new one.
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const bool exists = art_.children[i].existsOn(frame);
        if (exists && !placed_[i])
            place(static_cast<int>(i), frame);
        placed_[i] = exists;
    }
}

void Clip::place(int index, int frame) {
    // What the drawing places keeps its order, and lies under what code has added.
    const auto above = std::ranges::find_if(children_, [index](const auto& child) {
        // With placements 0, 3 and -1 in the list, index 2 goes in before 3.
        return child->placement_ < 0 || child->placement_ > index;
    });
    Clip& clip = **children_.insert(above, std::make_unique<Clip>(stage_, art_.children[index]));
    clip.parent_ = this;
    clip.placement_ = index;
    // The constructor has set up frame 1, so the clip is brought to the frame its parent shows.
    // Facts come last, so that they also reach children made by this step.
    clip.followTimeline(frame);
    clip.factsChanged();
}

void Clip::followTimeline(int frame) {
    // Without keys the timeline leaves the pose and opacity alone, so an opacity set by code
    // lasts.
    if (!art_.keys.empty()) {
        const Pose pose = art_.poseOn(frame);
        pose_ = art_.matrixOf(pose);
        opacity_ = pose.opacity;
    }
    // The frame is only passed through: `frame_` of such a clip stays 1.
    if (art_.frameCount == 0)
        placeChildren(frame);
}

// Looks

void Clip::setVisible(bool visible) {
    // `exchange` stores the new value and returns the old one, so setting the same value again
    // does not mark the stage as changed. The setters below work alike.
    if (std::exchange(visible_, visible) != visible)
        changed();
}

bool Clip::isShown() const {
    return !removed_ && isSeen() && (parent_ == nullptr || parent_->isShown());
}

void Clip::setPosition(Point position) {
    if (std::exchange(position_, position) != position)
        changed();
}

void Clip::setScale(float scale) {
    if (std::exchange(scale_, scale) != scale)
        changed();
}

void Clip::setOpacity(float opacity) {
    if (std::exchange(opacity_, opacity) != opacity)
        changed();
}

void Clip::setGlow(std::optional<Glow> glow) {
    if (std::exchange(glow_, glow) != glow)
        changed();
}

void Clip::setText(std::string text) {
    if (text != text_)
        changed();
    text_ = std::move(text);
}

void Clip::setLanguage(Language language) {
    // Conditions may depend on the reading direction, and descendants without a language of their
    // own inherit this one.
    if (std::exchange(language_, language) != language)
        factsChanged();
}

Language Clip::language() const {
    if (language_)
        return *language_;
    return parent_ != nullptr ? parent_->language() : Language::English;
}

void Clip::setFacts(Facts facts) {
    facts_ = std::move(facts);
    factsChanged();
}

void Clip::factsChanged() {
    decideCondition();
    for (const auto& child : children_)
        child->factsChanged();
    changed();
}

void Clip::decideCondition() {
    if (art_.condition.empty())
        return;
    // The nearest clip with facts, starting from this one, answers alone; clips further up are not
    // asked about names it denies. With no such clip, every name but `rightToLeft` is false.
    const Clip* judge = this;
    while (judge != nullptr && !judge->facts_)
        judge = judge->parent_;
    conditionMet_ = isMet(art_.condition, [this, judge](std::string_view name) {
        if (name == rightToLeft)
            return readsFromTheRight(language());
        return judge != nullptr && judge->facts_(name);
    });
}

// Geometry

Matrix Clip::toParent() const {
    // The rightmost matrix applies first: scale, then pose, then position. With scale 2, no pose
    // and position (5, 5), the point (10, 0) lands on (25, 5).
    return Matrix::translation(position_) * pose_ * Matrix::scaling(scale_, scale_);
}

Matrix Clip::toStage() const {
    return parent_ != nullptr ? parent_->toStage() * toParent() : toParent();
}

Rect Clip::bounds() const {
    return boundsUnder(toStage());
}

Rect Clip::boundsIn(const Clip& space) const {
    return boundsUnder(space.toStage().inverted() * toStage());
}

bool Clip::covers(Point point) const {
    return coversLocal(stageToLocal(point));
}

const Picture* Clip::picture() const {
    // The pictures stand in the order of the languages; `at` throws if the drawing has none for
    // this one.
    if (const auto* words = std::get_if<Words>(&art_.content))
        return &words->pictures.at(indexOf(language()));
    return std::get_if<Picture>(&art_.content);
}

const Shape* Clip::shape() const {
    if (const auto* area = std::get_if<Area>(&art_.content))
        return &area->shape;
    const Picture* painted = picture();
    return painted != nullptr ? &painted->shape : nullptr;
}

// Each box is taken through the full matrix straight to the target space, because boxing a turned
// child in every space on the way would make the result too large. The clip's own visibility is
// not asked, only that of its descendants.
Rect Clip::boundsUnder(const Matrix& matrix) const {
    Rect box;
    if (const Shape* own = shape(); own && !own->bounds.empty())
        box = matrix.apply(own->bounds);
    else if (const auto* field = std::get_if<Field>(&art_.content))
        box = matrix.apply(field->box);
    for (const auto& child : children_)
        if (child->isSeen() && child->opacity_ > 0)
            box = box.united(child->boundsUnder(matrix * child->toParent()));
    return art_.window ? box.intersected(matrix.apply(*art_.window)) : box;
}

bool Clip::coversLocal(Point point) const {
    if (art_.window && !art_.window->contains(point))
        return false;
    // A field has no shape, so its text box counts for the bounds but does not cover a point.
    if (const Shape* own = shape(); own && own->contains(point))
        return true;
    // The point travels down the tree, so each child gets it through the inverse of its own
    // transform.
    return std::ranges::any_of(children_, [point](const auto& child) {
        return child->isSeen() && child->opacity_ > 0 &&
               child->coversLocal(child->toParent().inverted().apply(point));
    });
}

// Input

void Clip::setTouch(Touch touch) {
    touch_ = touch;
}

void Clip::setInputEnabled(bool enabled) {
    inputEnabled_ = enabled;
}

void Clip::setChildInputEnabled(bool enabled) {
    childInputEnabled_ = enabled;
}

Handle Clip::listen(Pointer kind, std::function<void(const PointerEvent&)> listener) {
    return pointerEvents_.connect(
        [this, kind, listener = std::move(listener)](const PointerEvent& event) {
            // The object outlives its removal until the event ends, so its remaining listeners
            // have to be silenced here.
            if (event.kind == kind && !removed_)
                listener(event);
        });
}

void Clip::onClick(Action action) {
    react(click_, Pointer::Click, std::move(action));
}

void Clip::onPress(Action action) {
    react(press_, Pointer::Down, std::move(action));
}

void Clip::react(Handle& slot, Pointer kind, Action action) {
    // A button stays one, so that it still dips when pressed.
    if (touch_ != Touch::Button)
        touch_ = Touch::Spot;
    slot = listen(kind, [action = std::move(action)](const PointerEvent&) { action(); });
}

void Clip::stopReacting() {
    click_.reset();
    press_.reset();
    touch_ = Touch::Through;
}

void Clip::onEnter(Action action) {
    enter_ = std::move(action);
}

// Things that end with the clip

void Clip::keep(Handle handle) {
    // After removal the handle is dropped on return, which ends at once what it stood for.
    if (!removed_)
        kept_.push_back(std::move(handle));
}

void Clip::after(Duration delay, Action action) {
    if (removed_)
        return;
    // The entry exists before its timer, so that the timer can erase it. List iterators stay valid
    // while other entries come and go.
    const auto entry = kept_.emplace(kept_.end());
    *entry = stage_.scheduler().after(delay, [this, entry, action = std::move(action)] {
        // Before the action, which may remove the clip and so empty `kept_`, leaving `entry`
        // pointing at nothing.
        kept_.erase(entry);
        action();
    });
}

void Clip::tween(Tween tween) {
    if (removed_)
        return;
    // A timer ends it, so that `done` runs at the same moment whatever the display's rate.
    Handle end = stage_.scheduler().after(tween.duration, [this] {
        // Puts the clip exactly on its goal. `done` is then moved out and the tween cleared before
        // it runs, so that it may start another tween, which would otherwise be wiped out.
        stepTween();
        const Action done = std::move(tween_->tween.done);
        tween_.reset();
        if (done)
            done();
    });
    // Replaces a running tween together with its timer. The new one starts from where the clip is
    // now, even halfway through the old one.
    tween_ = {std::move(tween), position_, scale_, stage_.scheduler().now(), std::move(end)};
}

void Clip::stepTween() {
    if (!tween_)
        return;
    const Tween& tween = tween_->tween;
    const std::chrono::duration<float> passed = stage_.scheduler().now() - tween_->start;
    // Tested before the division, so a tween of no duration goes straight to 1 and never divides
    // by zero. Halfway values come from the easing: at an amount of 0.25, a way from 100 to 200
    // stands at 125.
    const bool over = stage_.scheduler().now() >= tween_->start + tween.duration;
    const float amount = over ? 1 : eased(tween.ease, passed / tween.duration);
    if (tween.position)
        setPosition({std::lerp(tween_->fromPosition.x, tween.position->x, amount),
                     std::lerp(tween_->fromPosition.y, tween.position->y, amount)});
    if (tween.scale)
        setScale(std::lerp(tween_->fromScale, *tween.scale, amount));
}

} // namespace pellorin
