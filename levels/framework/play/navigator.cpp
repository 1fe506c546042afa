#include "levels/framework/play/navigator.h"

#include "platform/display/stage.h"

namespace pellorin {

Navigator::Navigator(Clip& holder, Clip& hud, const LevelContext& level, Inventory& inventory,
                     Play& play)
    : holder_(holder), hud_(hud), level_(level), inventory_(inventory), play_(play) {}

void Navigator::goTo(std::string_view label) {
    const SceneDesign* design = level_.design.scene(label);
    if (design == nullptr)
        return;

    holder_.removeChildren();
    inventory_.putBack(Inventory::Whereabouts::Lent);
    if (!design->isInspectionView()) {
        inventory_.putBack(Inventory::Whereabouts::Inspected);
        record(*design);
    }
    hud_.child("downbtn").setVisible(!design->back.empty());
    hud_.child("closeBtn").setVisible(design->isInspectionView());

    scene_ =
        &holder_.add(std::make_unique<Scene>(holder_.stage(), *design, level_, inventory_, play_));
    scene_->enter(); // It may lead straight on to another scene.
}

void Navigator::record(const SceneDesign& scene) {
    lastPlace_ = scene.label;
    level_.state.setResumePoint(scene.label);
    if (scene.label != firstRoom || level_.design.settings.firstRoomMarksSaved)
        level_.state.markSaved();
}

void Navigator::resume() {
    const SceneDesign* saved = level_.design.scene(level_.state.resumePoint());
    goTo(saved != nullptr && !saved->isInspectionView() ? saved->label : firstRoom);
}

void Navigator::followTap(std::string_view name) {
    const HotSpot spot = hotSpotNamed(name);
    if (level_.design.scene(spot.way.to) == nullptr)
        return;
    if (!spot.silent)
        level_.sounds.playMove();
    goTo(spot.way.to);
}

void Navigator::anticipateTap(std::string_view name) const {
    if (const SceneDesign* next = level_.design.scene(hotSpotNamed(name).way.to))
        holder_.stage().expect(level_.design.art[next->label]);
}

HotSpot Navigator::hotSpotNamed(std::string_view name) const {
    if (name == "downbtn")
        return {name, {scene_->design().back}};
    if (name == "closeBtn")
        return {name, {lastPlace_}};
    for (const HotSpot& spot : level_.design.hotSpots)
        if (spot.name == name && level_.state.holds(spot.way.when))
            return spot;
    if (name.starts_with("btnzoom"))
        return {name, {name.substr(3)}};
    if (namesScene(name))
        return {name, {name}};
    return {};
}

void Navigator::inspect(const ItemDesign& item) {
    if (scene_->design().isInspectionView())
        return;
    inventory_.takeOut(item.item, Inventory::Whereabouts::Inspected);
    goTo(item.view);
}

} // namespace pellorin
