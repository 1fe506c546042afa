#include "platform/display/scroll_bar.h"

#include "platform/display/stage.h"

namespace pellorin {

ScrollBar::ScrollBar(Clip& bar, std::function<void(float)> report)
    : thumb_(bar.child("thumb")), report_(std::move(report)) {
    const Clip& space = *thumb_.parent();
    const float length =
        bar.child("track").boundsIn(space).bottom() - thumb_.boundsIn(space).bottom();
    travel_ = {thumb_.position().x, thumb_.position().y, 0, std::max(length, 1.0F)};

    bar.child("scrollUp").onClick([this] { setPosition(position_ - step_); });
    bar.child("scrollDown").onClick([this] { setPosition(position_ + step_); });
    thumb_.onPress([this] { dragThumb(); });
}

void ScrollBar::setPosition(float position) {
    position = std::clamp(position, 0.0F, 1.0F);
    thumb_.setPosition({travel_.x, travel_.y + travel_.height * position});
    if (std::exchange(position_, position) != position)
        report_(position);
}

void ScrollBar::dragThumb() {
    const auto follow = [this] { setPosition((thumb_.position().y - travel_.y) / travel_.height); };
    drag_ = thumb_.stage().startDrag(thumb_, {.within = travel_, .moved = follow});
}

} // namespace pellorin
