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
    if (slot == nullptr) {
        showCaption();
        return;
    }

    plaque_.show();
    const Item item = slot->currentFrame();
    if (picture_ != nullptr) {
        picture_->show();
        picture_->gotoAndStop(item);
        plaque_.child("txtObject").setText({});
    } else {
        plaque_.child("txtObject").setText(std::string(design_.item(item)->name));
    }

    plaque_.setPosition(home_);
    const float offset = slot->localToStage({}).y - plaque_.child("place").bounds().centre().y;
    plaque_.setPosition(home_ + Point{0, offset});
}

void ItemLabel::setCaption(std::string_view caption) {
    caption_ = caption;
    showCaption();
}

void ItemLabel::showCaption() {
    plaque_.setVisible(!caption_.empty());
    plaque_.setPosition(home_);
    if (picture_ != nullptr)
        picture_->hide();
    plaque_.child("txtObject").setText(caption_);
}

} // namespace pellorin
