/*
 * Shows, moves and hides the plaque that names an item, using the level's name pictures if its art
 * has them and the design's text otherwise.
 */
#include "levels/framework/play/item_label.h"

namespace pellorin {

ItemLabel::ItemLabel(Clip& plaque, const LevelDesign& design)
    : plaque_(plaque), design_(design), home_(plaque.position()) {
    if (design.art.has("item_names")) {
        picture_ = &plaque.add(design.art["item_names"], "e");
        picture_->setPosition(plaque.child("place").boundsIn(plaque).centre());
    }
    plaque.hide();
}

void ItemLabel::showFor(const Clip* slot) {
    plaque_.setVisible(slot != nullptr);
    if (slot == nullptr)
        return;

    // The strip sets each slot clip to the frame of its item's number, so the frame tells the
    // item.
    const Item item = slot->currentFrame();
    if (picture_ != nullptr) {
        picture_->gotoAndStop(item);
    } else {
        plaque_.child("txtObject").setText(std::string(design_.item(item)->name));
    }

    // The plaque goes home before measuring, since `place` moves with it and the last shift would
    // distort the new one. If the slot then lies 40 below `place`, the plaque moves down by 40;
    // its x never changes.
    plaque_.setPosition(home_);
    const float offset = slot->localToStage({}).y - plaque_.child("place").bounds().centre().y;
    plaque_.setPosition(home_ + Point{0, offset});
}

} // namespace pellorin
