#pragma once

#include "platform/core/scheduler.h"
#include "platform/display/geometry.h"

namespace pellorin {

enum class Ease { Linear, QuadraticOut, ExponentialOut };

/// A clip's way from where it is to a new position, a new scale, or both.
struct Tween {
    std::optional<Point> position;
    std::optional<float> scale;
    Duration duration{};
    Ease ease = Ease::QuadraticOut;
    Action done;
};

/// How much of the way lies behind when `time` (0 to 1) of the duration has passed.
float eased(Ease ease, float time);

} // namespace pellorin
