/*
 * Owns the clip tree, feeds it input and time, and flattens it into a list for painting. Pointer
 * calls are passed to `PointerRouter`, and they, `typeEnter` and `advanceTo` run `endEvent`, which
 * refreshes the hover, destroys what was retired and starts or stops the frame ticker. Retired
 * clips live until then, so code that runs from them can finish. `changed_` is set by whatever
 * alters the picture and cleared by `drawList`.
 */
#include "platform/display/stage.h"

#include "platform/display/pointer_router.h"

namespace pellorin {
namespace {

constexpr float pressedScale = 0.93F;

template <typename Test>
bool anyClip(const Clip& clip, const Test& test) {
    return test(clip) || std::ranges::any_of(clip.children(), [&test](const auto& child) {
               return anyClip(*child, test);
           });
}

template <typename Visit>
void eachClip(Clip& clip, const Visit& visit) {
    visit(clip);
    for (const auto& child : clip.children())
        eachClip(*child, visit);
}

/// A loop rests while nobody sees it.
bool advances(const Clip& clip) {
    return clip.isPlaying() && (!clip.art().loops || clip.isShown());
}

// Children that enter after frame 1 are left out, with all they contain.
void collectFirstPictures(const ClipArt& art, std::vector<const Picture*>& pictures) {
    if (const auto* picture = std::get_if<Picture>(&art.content))
        pictures.push_back(picture);
    for (const ClipArt& child : art.children)
        if (child.existsOn(1))
            collectFirstPictures(child, pictures);
}

bool startsCharacter(char byte) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx: of the bytes C3 A9 for é,
    // only C3 counts.
    return (byte & 0xC0) != 0x80;
}

} // namespace

Stage::Stage(Scheduler& scheduler)
    : scheduler_(scheduler),
      pointer_(std::make_unique<PointerRouter>(*this)),
      root_(std::make_unique<Clip>(*this)) {}

Stage::~Stage() {
    // The tree goes while the other members still exist, since its destructors may retire more
    // through the stage.
    clear();
}

void Stage::clear() {
    setRoot(std::make_unique<Clip>(*this));
    endEvent();
}

void Stage::setRoot(std::unique_ptr<Clip> root) {
    root_->discard();
    // Not destroyed on the spot, because the call may come from code of the old tree.
    retireClip(std::exchange(root_, std::move(root)));
    changed_ = true;
}

Point Stage::pointerPosition() const {
    return pointer_->position();
}

Handle Stage::startDrag(Clip& clip, Drag drag) {
    return pointer_->startDrag(clip, std::move(drag));
}

void Stage::retire(std::shared_ptr<void> thing) {
    retired_.push_back(std::move(thing));
}

void Stage::retireClip(std::unique_ptr<Clip> clip) {
    // The children are destroyed while their parent is still whole, before its own destructor
    // begins.
    retire(std::shared_ptr<Clip>(clip.release(), [](Clip* retired) {
        retired->destroyChildren();
        std::default_delete<Clip>()(retired);
    }));
}

void Stage::expect(const ClipArt& drawing) const {
    std::vector<const Picture*> pictures;
    collectFirstPictures(drawing, pictures);
    picturesExpected.emit(pictures);
}

// Events

void Stage::pointerMoved(Point position) {
    pointer_->move(position);
    endEvent();
}

void Stage::pointerDown(Point position) {
    pointer_->down(position);
    endEvent();
}

void Stage::pointerUp(Point position) {
    pointer_->up(position);
    pointerReleased.emit();
    endEvent();
}

void Stage::pointerLost() {
    pointer_->lose();
    pointerReleased.emit();
    endEvent();
}

void Stage::typeText(std::string_view text) {
    Clip* field = focusedField();
    if (field == nullptr)
        return;
    std::string typed = field->text();
    // The limit counts characters, not bytes: with a limit of 5, "añb" takes 4 bytes but leaves
    // room for 2 more. Typing "xyz" then adds x and y and stops at the first byte of z, so no
    // character is cut in half.
    auto room = std::get<Field>(field->art().content).editableLength -
                std::ranges::count_if(typed, startsCharacter);
    for (const char byte : text) {
        if (startsCharacter(byte) && --room < 0)
            break;
        typed += byte;
    }
    field->setText(std::move(typed));
}

void Stage::typeBackspace() {
    Clip* field = focusedField();
    if (field == nullptr || field->text().empty())
        return;
    const std::string& text = field->text();
    // Finds the first byte of the last character, so that é loses both its bytes. The search stops
    // short of the very first byte, which is then taken as the start, so `last.base()` can be
    // stepped back.
    const auto last = std::find_if(text.rbegin(), std::prev(text.rend()), startsCharacter);
    field->setText({text.begin(), std::prev(last.base())});
}

void Stage::typeEnter() {
    // The action is copied, so it stays whole even if it removes or changes the field's own.
    if (const Clip* field = focusedField())
        if (const Action enter = field->enter_)
            enter();
    endEvent();
}

void Stage::advanceTo(Duration time) {
    // Each timer is an event of its own. The first pass ends whatever happened before the call,
    // and the last one cleans up after the final timer.
    do
        endEvent();
    while (scheduler_.runNext(time));
    eachClip(*root_, [](Clip& clip) { clip.stepTween(); });
}

void Stage::endEvent() {
    // Comes before the clean-up, since its listeners and drag actions may retire clips too.
    pointer_->refresh();

    // In order, and a destructor may retire more.
    while (!retired_.empty())
        for (auto& thing : std::exchange(retired_, {}))
            thing.reset();

    const bool wantsFrames = anyClip(*root_, [](const Clip& clip) {
        return advances(clip) || clip.frameTicked_.hasListeners();
    });
    if (!wantsFrames)
        ticker_.reset();
    else if (!ticker_)
        ticker_ = scheduler_.every(framePeriod, [this] { tick(); });
}

void Stage::tick() {
    // Both lists are gathered before anything moves, because `goTo` and the listeners may change
    // the tree during the walk.
    std::vector<ClipRef> playing;
    std::vector<ClipRef> listening;
    eachClip(*root_, [&](Clip& clip) {
        if (advances(clip))
            playing.emplace_back(clip);
        if (clip.frameTicked_.hasListeners())
            listening.emplace_back(clip);
    });
    // Tested again, as an earlier clip's step may have removed or stopped this one. The frame
    // wraps round: of 12 frames, 5 leads to 6 and 12 to 12 % 12 + 1 = 1.
    for (const ClipRef& clip : playing)
        if (clip && clip->isPlaying())
            clip->goTo(clip->currentFrame() % clip->frameCount() + 1);
    // Runs after all timelines have moved, so that no listener sees some of them still on the old
    // frame.
    for (const ClipRef& clip : listening)
        if (clip)
            clip->frameTicked_.emit();
}

// Output

DrawList Stage::drawList() {
    DrawList list;
    paint(*root_, {}, nullptr, list);
    // `paint` skips the dragged clip, which is added last to lie on top. It starts from a fresh
    // item, so its parents' windows and opacity do not apply.
    if (const Clip* dragged = pointer_->dragged())
        paintContent(*dragged, {.toStage = dragged->toStage()}, nullptr, list);
    changed_ = false;
    return list;
}

void Stage::paint(const Clip& clip, DrawItem item, const Glow* glow, DrawList& list) const {
    item.opacity *= clip.opacity_;
    if (!clip.isSeen() || item.opacity <= 0 || &clip == pointer_->dragged())
        return;

    item.toStage = item.toStage * clip.toParent();
    if (&clip == pointer_->held() && clip.touch() == Touch::Button) {
        const Point centre = clip.bounds().centre();
        // Shrinks about the centre, which stays put: at x = 100 it maps to 100 * 0.93 + 100 * 0.07
        // = 100. The children inherit the matrix and shrink along.
        item.toStage = Matrix::translation(centre * (1 - pressedScale)) *
                       Matrix::scaling(pressedScale, pressedScale) * item.toStage;
    }
    if (const auto& window = clip.art().window)
        item.window = item.window.intersected(item.toStage.apply(*window));

    // The halos of the whole subtree go first, so that none falls on a neighbouring part of it.
    // During that pass the glows of clips further down are ignored.
    if (glow == nullptr && clip.glow_)
        paintContent(clip, item, &*clip.glow_, list);
    paintContent(clip, item, glow, list);
}

void Stage::paintContent(const Clip& clip, const DrawItem& item, const Glow* glow,
                         DrawList& list) const {
    if (const Picture* picture = clip.picture()) {
        // A halo is listed even if its picture lies outside the window, since it may still reach
        // in.
        if (glow != nullptr)
            list.emplace_back(item).what = DrawItem::Halo{picture, *glow};
        else if (item.toStage.apply(picture->place).overlaps(item.window))
            list.emplace_back(item).what = DrawItem::Image{picture};
    } else if (const auto* field = std::get_if<Field>(&clip.art().content); field && !glow) {
        // A focused field is listed even when empty, or its caret would not show.
        const bool caret = &clip == focusedField();
        if (caret || !clip.text().empty())
            list.emplace_back(item).what = DrawItem::Text{field, clip.text(), caret};
    }
    for (const auto& child : clip.children())
        paint(*child, item, glow, list);
}

bool Stage::isTweening() const {
    return anyClip(*root_, [](const Clip& clip) { return clip.isTweening(); });
}

bool Stage::isMoving() const {
    return anyClip(*root_, [](const Clip& clip) {
        return clip.isTweening() || (clip.isPlaying() && !clip.art().loops);
    });
}

bool Stage::wantsHandCursor() const {
    const Clip* hovered = pointer_->hovered();
    // Clips with another kind of touch can be hovered too, but do not bring up the hand.
    return hovered != nullptr &&
           (hovered->touch() == Touch::Spot || hovered->touch() == Touch::Button);
}

Clip* Stage::focusedField() const {
    return pointer_->focused();
}

Clip* Stage::targetAt(Point position) const {
    return pointer_->targetAt(position);
}

Rect Stage::targetBounds(const Clip& clip) const {
    return PointerRouter::targetBounds(clip);
}

} // namespace pellorin
