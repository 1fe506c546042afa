/*
 * Moves the player between scenes and works out where each tap leads. A tapped name becomes a hot
 * spot, the hot spot a scene label, and `goTo` replaces the scene shown, returns items to their
 * slots and records the resume point. Inspection views are laid over this: they leave the last
 * place, the way back and the record untouched, so closing one returns to where the player was.
 * `resume` picks the first scene from the record.
 */
#include "levels/framework/play/navigator.h"

#include "platform/display/stage.h"

#include <algorithm>
#include <functional>

namespace pellorin {

Navigator::Navigator(Clip& holder, Clip& hud, const LevelContext& level, Inventory& inventory,
                     Play& play)
    : holder_(holder), hud_(hud), level_(level), inventory_(inventory), play_(play) {}

void Navigator::goTo(std::string_view label) {
    const SceneDesign* design = level_.design.scene(label);
    if (design == nullptr)
        return;

    // An unknown label has returned by now, leaving the old scene in place. From here on only the
    // design's own label is used, as `label` may be a view of the name of a clip that is removed
    // here.
    holder_.removeChildren();
    inventory_.putBack(Inventory::Whereabouts::Lent);
    if (!design->isInspectionView()) {
        inventory_.putBack(Inventory::Whereabouts::Inspected);
        // This must run before `lastPlace_` is overwritten, because it reads both that and the old
        // `back_` to learn where the player comes from.
        back_ = wayBackFrom(*design);
        lastPlace_ = design->label;
        if (design->isRoom())
            lastRoom_ = design->label;
        record(*design);
    }
    hud_.child("downbtn").setVisible(!design->isInspectionView() && !back_.empty());
    hud_.child("closeBtn").setVisible(design->isInspectionView());
    hud_.child("closeBtn1").setVisible(design->closesToRoom);
    // A note says why a thing of the scene left waits: it goes with that scene.
    hud_.child("waitNote").hide();

    scene_ =
        &holder_.add(std::make_unique<Scene>(holder_.stage(), *design, level_, inventory_, play_));
    // This stays the last step: a scene that leads on calls `goTo` again, and anything done after
    // it would act on the wrong scene.
    scene_->enter(); // It may lead straight on to another scene.
}

void Navigator::record(const SceneDesign& scene) {
    if (!scene.records)
        return;
    level_.state.setResumePoint(scene.label);
    // Unless the design says otherwise, entering the first room does not yet make a saved game, so
    // a player who leaves at once is not offered to continue.
    if (scene.label != firstRoom || level_.design.settings.firstRoomMarksSaved)
        level_.state.markSaved();
}

void Navigator::resume() {
    const SceneDesign* saved = level_.design.scene(level_.state.resumePoint());
    // A label that names no scene, or names an inspection view, falls back to the first room. A
    // view makes no sense here, as no item is out and there is no last place to close to.
    goTo(saved != nullptr && !saved->isInspectionView() ? saved->label : firstRoom);
}

void Navigator::followTap(std::string_view name) {
    const HotSpot spot = hotSpotNamed(name);
    // Checked before the sound, so that a tap that leads nowhere stays silent.
    if (level_.design.scene(spot.way.to) == nullptr)
        return;
    if (!spot.silent)
        level_.sounds.playMove();
    goTo(spot.way.to);
}

void Navigator::anticipateTap(std::string_view name) const {
    // This uses the same lookup as `followTap`, so the art announced is that of the scene the tap
    // will open, unless a flag changes in between.
    if (const SceneDesign* next = level_.design.scene(hotSpotNamed(name).way.to))
        holder_.stage().expect(level_.design.art[next->label]);
}

namespace {

// Asks the design alone, not the state: a step that is already done still counts as taking the
// item.
bool takes(const SceneDesign& scene, Item item) {
    for (const Puzzle& puzzle : scene.puzzles)
        for (const Step& step : puzzle.steps) {
            if (const auto* drop = std::get_if<Drop>(&step.by);
                drop != nullptr && std::ranges::find(drop->items, item) != drop->items.end())
                return true;
            if (const auto* sockets = std::get_if<Sockets>(&step.by))
                for (const Sockets::Place& place : sockets->places)
                    if (std::ranges::find(place.items, item) != place.items.end())
                        return true;
        }
    return false;
}

/// The topmost shown descendant of `clip` under `point` that `leads` says leads somewhere.
const Clip* wayAt(const Clip& clip, Point point, const std::function<bool(const Clip&)>& leads) {
    if (!clip.isVisible())
        return nullptr;
    const auto& children = clip.children();
    // A clip that leads nowhere does not block the search, which goes on to the siblings beneath
    // it. Children come before their parent, and a hidden clip rules out its whole subtree.
    for (std::size_t i = children.size(); i-- > 0;) // The topmost first.
        if (const Clip* found = wayAt(*children[i], point, leads))
            return found;
    return leads(clip) && clip.covers(point) ? &clip : nullptr;
}

} // namespace

std::string_view Navigator::closeUpTaking(Item item, Rect place) const {
    if (scene_ == nullptr)
        return {};
    std::string_view closeUp;
    wayAt(*scene_, place.centre(), [&](const Clip& clip) {
        if (clip.name().empty())
            return false;
        const SceneDesign* to = level_.design.scene(hotSpotNamed(clip.name()).way.to);
        if (to == nullptr || to == &scene_->design() || to->isRoom() || !takes(*to, item))
            return false;
        closeUp = to->label;
        return true;
    });
    return closeUp;
}

HotSpot Navigator::hotSpotNamed(std::string_view name) const {
    if (name == "downbtn")
        return {name, {back_}};
    if (name == "closeBtn")
        return {name, {lastPlace_}};
    // No room has been visited yet if the game resumed in a close-up; the room is then found by
    // following the ways back.
    if (name == "closeBtn1")
        return {name, {lastRoom_.empty() ? roomOf(scene_->design()) : lastRoom_}};
    // Several hot spots may share a name under different conditions, and the first whose condition
    // holds wins. The three fixed buttons above are settled before the design is asked.
    for (const HotSpot& spot : level_.design.hotSpots)
        if (spot.name == name && level_.state.holds(spot.way.when))
            return spot;
    // Dropping the first three letters gives the label: `btnzoomDesk` leads to `zoomDesk`.
    if (name.starts_with("btnzoom"))
        return {name, {name.substr(3)}};
    if (namesScene(name))
        return {name, {name}};
    return {};
}

std::string_view Navigator::wayBackFrom(const SceneDesign& scene) {
    if (!scene.keepsBack)
        return scene.back;
    // From a room the way back is that room; from a close-up, where it led. Coming back from a
    // close-up of this one, the way is the one it had before.
    const SceneDesign* before = level_.design.scene(lastPlace_);
    std::string_view kept = before == nullptr  ? std::string_view()
                            : before->isRoom() ? before->label
                                               : back_;
    // Say close-up B, entered from room A, opens close-up C, whose way back is B. On the return to
    // B, `back_` is still B, which would lead B to itself, so the remembered A is used. A scene
    // with nothing remembered takes the design's way back.
    if (kept.empty() || kept == scene.label) {
        const auto remembered = keptWaysBack_.find(scene.label);
        kept = remembered != keptWaysBack_.end() ? remembered->second : scene.back;
    }
    keptWaysBack_[scene.label] = kept;
    return kept;
}

std::string_view Navigator::roomOf(const SceneDesign& scene) const {
    // Follows `back` from scene to scene until a room is found. The number of scenes bounds the
    // walk, so that a ring of ways back could not keep it going for ever, and the first room is
    // the last resort.
    const SceneDesign* place = &scene;
    // The design check makes sure that the ways back reach a room.
    for (std::size_t i = 0; i < level_.design.scenes.size() && place != nullptr && !place->isRoom();
         ++i)
        place = level_.design.scene(place->back);
    return place != nullptr && place->isRoom() ? place->label : firstRoom;
}

void Navigator::inspect(const ItemDesign& item) {
    if (scene_->design().isInspectionView())
        return;
    // Marked before the move, and `goTo` leaves the mark alone while a view is shown, so the item
    // returns to its slot on reaching an ordinary scene. The check above keeps a second item from
    // being taken out meanwhile.
    inventory_.takeOut(item.item, Inventory::Whereabouts::Inspected);
    goTo(item.view);
}

} // namespace pellorin
