#pragma once

#include "platform/display/clip.h"

namespace pellorin {

/// Works a vertical scroll bar, drawn with the children `track`, `thumb` (at the top of the track),
/// `scrollUp` and `scrollDown`. An arrow that can go no further is dimmed. It must not outlive the
/// clip.
class ScrollBar {
public:
    /// `report` is told each new position, from 0 at the top to 1 at the bottom.
    ScrollBar(Clip& bar, std::function<void(float)> report);
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    float position() const { return position_; }
    void setPosition(float position);
    /// How far one tap on an arrow scrolls.
    void setStep(float step) { step_ = step; }

private:
    void dragThumb();
    void dimTheEnds();

    Clip& thumb_;
    Clip& up_;
    Clip& down_;
    std::function<void(float)> report_;
    Rect travel_; ///< Of the thumb's position.
    float position_ = 0;
    float step_ = 0.1F;
    Handle drag_;
};

} // namespace pellorin
