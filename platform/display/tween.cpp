/*
 * Maps the elapsed share of a tween to its progress along the chosen curve.
 */
#include "platform/display/tween.h"

#include <cmath>

namespace pellorin {

float eased(Ease ease, float time) {
    // Lands exactly on 1; the exponential curve alone would end at 1 - 2^-10, about 0.999.
    if (time >= 1)
        return 1;
    switch (ease) {
    case Ease::QuadraticOut:
        return time * (2 - time);
    case Ease::ExponentialOut:
        return 1 - std::exp2(-10 * time);
    case Ease::Linear:
        break;
    }
    return time;
}

} // namespace pellorin
