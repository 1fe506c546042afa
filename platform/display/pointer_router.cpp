/*
 * Finds the clip under the pointer by searching the tree from front to back, and sends events from
 * it up through its parents. `down` and `up` begin with `move`, so that hover, press, focus and
 * drag all work from the new position. Listeners and drag actions may change the tree, so clips
 * are kept as `ClipRef` and tested again after such code has run. Whatever alters the picture sets
 * the stage's `changed_`.
 */
#include "platform/display/pointer_router.h"

namespace pellorin {
namespace {

ClipRef referenceTo(Clip* clip) {
    return clip != nullptr ? ClipRef(*clip) : ClipRef();
}

bool isEditable(const Clip& clip) {
    const auto* field = std::get_if<Field>(&clip.art().content);
    return field != nullptr && field->editableLength > 0;
}

// Only a button is drawn differently while held, so only a button needs a redraw when the press
// changes.
bool dips(const Clip* clip) {
    return clip != nullptr && clip->touch() == Touch::Button;
}

} // namespace

void PointerRouter::move(Point position) {
    position_ = position;
    present_ = true;
    refresh();
    Clip* clip = dragged();
    if (clip == nullptr)
        return;

    // The grip keeps the clip from jumping to the pointer: a clip at x = 100 seized at 110 has a
    // grip of -10, and with the pointer at 150 it goes to 140.
    Point to = clip->parent()->stageToLocal(position) + drag_->grip;
    if (const auto& within = drag_->drag.within)
        to = {std::clamp(to.x, within->x, within->right()),
              std::clamp(to.y, within->y, within->bottom())};
    clip->setPosition(to);
    // A copy, because the action may end the drag and so destroy the original while it runs.
    if (const Action moved = drag_->drag.moved)
        moved();
}

void PointerRouter::down(Point position) {
    // A drag still running here missed its release. It ends before `move`, which would otherwise
    // pull its clip to the new position.
    endDrag(&Drag::lost);
    move(position);
    Clip* target = targetAt(position);
    focus(target != nullptr && isEditable(*target) ? target : nullptr);
    press(target);
    send(Pointer::Down, target);
}

void PointerRouter::up(Point position) {
    move(position);
    // Kept for the click below, as `press` clears the member.
    const ClipRef pressed = pressed_;
    press(nullptr);
    endDrag(&Drag::released);

    // Looked up only now, since the `released` action may have changed the tree.
    const ClipRef target = referenceTo(targetAt(position));
    send(Pointer::Up, target.get());
    // A click needs press and release on the same clip. If both references are empty, `send` has
    // no way to go and does nothing.
    if (target.get() == pressed.get())
        send(Pointer::Click, target.get());
}

void PointerRouter::lose() {
    present_ = false;
    press(nullptr);
    endDrag(&Drag::lost);
}

void PointerRouter::refresh() {
    if (drag_ && !(drag_->clip && takesInput(*drag_->clip)))
        endDrag(&Drag::lost);
    if (focused_ && !takesInput(*focused_))
        focus(nullptr);
    // The hover stands still during a drag; the first refresh after it catches up.
    if (!drag_)
        hover(present_ ? targetAt(position_) : nullptr);
}

Handle PointerRouter::startDrag(Clip& clip, Drag drag) {
    endDrag(&Drag::lost);
    drag_ = {clip, clip.position() - clip.parent()->stageToLocal(position_), std::move(drag)};
    stage_.changed_ = true;
    return Handle([this, number = ++dragsStarted_] {
        // The handle of an older drag must not end a newer one: once a second drag has started,
        // the first handle holds 1 while the counter is 2. Ending a drag by its handle runs none
        // of its actions.
        if (number == dragsStarted_ && drag_) {
            drag_.reset();
            stage_.changed_ = true;
        }
    });
}

void PointerRouter::endDrag(Action Drag::*how) {
    if (!drag_)
        return;
    // Taken out before the reset destroys it, so the action runs with no drag in progress. If the
    // clip is gone, nobody is told.
    const Action tell = drag_->clip ? std::move(drag_->drag.*how) : nullptr;
    drag_.reset();
    stage_.changed_ = true;
    if (tell)
        tell();
}

void PointerRouter::send(Pointer kind, Clip* target) {
    // The way up is fixed first, since a listener may remove any clip on it.
    std::vector<ClipRef> way;
    for (Clip* clip = target; clip != nullptr; clip = clip->parent())
        way.emplace_back(*clip);
    for (const ClipRef& clip : way)
        if (clip)
            clip->pointerEvents_.emit({kind, *target, position_});
}

void PointerRouter::hover(Clip* target) {
    if (target == hovered_.get())
        return;
    // Leaving or re-entering a pressed button changes `held`, and with it the size it is drawn at.
    stage_.changed_ |= dips(pressed_.get());
    const ClipRef left = std::exchange(hovered_, referenceTo(target));
    send(Pointer::Out, left.get());
    send(Pointer::Over, hovered_.get());
}

void PointerRouter::press(Clip* target) {
    stage_.changed_ |= dips(pressed_.get()) || dips(target);
    pressed_ = referenceTo(target);
}

void PointerRouter::focus(Clip* field) {
    stage_.changed_ |= field != focused_.get();
    focused_ = referenceTo(field);
}

Clip* PointerRouter::targetAt(Point position) const {
    return stageBounds.contains(position) ? pick(stage_.root(), position, {}) : nullptr;
}

Clip* PointerRouter::pick(Clip& clip, Point position, const Matrix& parentToStage) {
    if (!clip.isSeen() || !clip.inputEnabled_ || clip.opacity_ <= 0)
        return nullptr;
    const Matrix toStage = parentToStage * clip.toParent();
    if (const auto& window = clip.art().window;
        window && !toStage.apply(*window).contains(position))
        return nullptr;

    // Later children are painted over earlier ones, so the search runs backwards and the first hit
    // is the one in front. The clip's own content lies behind its children and is tried last.
    if (clip.childInputEnabled_)
        // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot compile std::views::reverse.
        for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child)
            if (Clip* target = pick(**child, position, toStage))
                return target;
    return takesTapAt(clip, position) ? &clip : nullptr;
}

bool PointerRouter::takesTapAt(const Clip& clip, Point position) {
    if (clip.touch() == Touch::Through)
        return !clip.childInputEnabled_ && clip.covers(position);
    if (clip.touch() == Touch::Solid)
        return clip.covers(position);

    // Areas drawn for tapping replace the clip's box; only without them does the box count, grown
    // to the least size.
    std::vector<const Clip*> areas;
    collectTapAreas(clip, areas);
    if (areas.empty())
        return targetBounds(clip).contains(position);
    return std::ranges::any_of(areas,
                               [position](const Clip* area) { return area->covers(position); });
}

Rect PointerRouter::targetBounds(const Clip& clip) {
    std::vector<const Clip*> areas;
    collectTapAreas(clip, areas);
    Rect box;
    for (const Clip* area : areas)
        box = box.united(area->bounds());
    if (!areas.empty())
        return box;
    box = clip.bounds();
    return box.empty() ? box : box.grownTo(minimumTargetSide);
}

void PointerRouter::collectTapAreas(const Clip& clip, std::vector<const Clip*>& areas) {
    // A target that is nothing but a rectangle is treated as any box, and so may grow.
    if (const auto* area = std::get_if<Area>(&clip.art().content))
        if (clip.name().empty() || !area->shape.bits.empty())
            areas.push_back(&clip);
    // A named child is left out with everything inside it, so its areas do not widen this clip's
    // target.
    for (const auto& child : clip.children())
        if (child->name().empty() && child->isSeen())
            collectTapAreas(*child, areas);
}

bool PointerRouter::takesInput(const Clip& clip) {
    // `childInputEnabled_` is asked of the parents only, as it does not affect the clip itself.
    for (const Clip* above = &clip; above != nullptr; above = above->parent())
        if (!above->isSeen() || !above->inputEnabled_ ||
            (above != &clip && !above->childInputEnabled_))
            return false;
    return true;
}

} // namespace pellorin
