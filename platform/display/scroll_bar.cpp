/*
 * Ties thumb, arrows and drags to one position from 0 to 1. Every change goes through
 * `setPosition`, which clamps it and moves the thumb.
 */
#include "platform/display/scroll_bar.h"

#include "platform/display/stage.h"

namespace pellorin {
namespace {

constexpr float dimmed = 0.45F;

} // namespace

ScrollBar::ScrollBar(Clip& bar, std::function<void(float)> report)
    : thumb_(bar.child("thumb")),
      up_(bar.child("scrollUp")),
      down_(bar.child("scrollDown")),
      report_(std::move(report)) {
    const Clip& space = *thumb_.parent();
    // The room left below the thumb: a track ending at 300 and a thumb ending at 140 give 160. The
    // minimum of 1 keeps `dragThumb` from dividing by 0.
    const float length =
        bar.child("track").boundsIn(space).bottom() - thumb_.boundsIn(space).bottom();
    travel_ = {thumb_.position().x, thumb_.position().y, 0, std::max(length, 1.0F)};

    up_.onClick([this] { setPosition(position_ - step_); });
    down_.onClick([this] { setPosition(position_ + step_); });
    thumb_.onPress([this] { dragThumb(); });
    dimTheEnds();
}

void ScrollBar::setPosition(float position) {
    position = std::clamp(position, 0.0F, 1.0F);
    thumb_.setPosition({travel_.x, travel_.y + travel_.height * position});
    // Pushing on at either end changes nothing, so nothing is reported.
    if (std::exchange(position_, position) != position) {
        dimTheEnds();
        report_(position);
    }
}

void ScrollBar::dimTheEnds() {
    up_.setOpacity(position_ > 0 ? 1 : dimmed);
    down_.setOpacity(position_ < 1 ? 1 : dimmed);
}

void ScrollBar::dragThumb() {
    const auto follow = [this] { setPosition((thumb_.position().y - travel_.y) / travel_.height); };
    // `travel_` has no width, which holds the thumb to a vertical line.
    drag_ = thumb_.stage().startDrag(thumb_, {.within = travel_, .moved = follow});
}

} // namespace pellorin
