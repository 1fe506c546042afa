/*
 * Answers questions about baked art without changing it. A clip's pose on a frame is blended
 * between the two keys around it, at the pace of the later one, and then becomes a matrix that
 * leaves out the opacity. Names are searched for depth first.
 */
#include "platform/display/art.h"

#include <cmath>

namespace pellorin {
namespace {

// Takes 0 to 0 and 1 to 1 at every pace, so that the motion joins up at the keys. A quarter of the
// way, Smooth gives 0.15625, In 0.0625 and Out 0.4375.
float paced(KeyFrame::Pace pace, float time) {
    switch (pace) {
    case KeyFrame::Pace::Smooth:
        return time * time * (3 - 2 * time);
    case KeyFrame::Pace::In:
        return time * time;
    case KeyFrame::Pace::Out:
        return time * (2 - time);
    case KeyFrame::Pace::Linear:
        break;
    }
    return time;
}

Pose blend(const Pose& from, const Pose& to, float amount) {
    return {.shift = from.shift + (to.shift - from.shift) * amount,
            .turn = std::lerp(from.turn, to.turn, amount),
            .skew = std::lerp(from.skew, to.skew, amount),
            .scaleX = std::lerp(from.scaleX, to.scaleX, amount),
            .scaleY = std::lerp(from.scaleY, to.scaleY, amount),
            .opacity = std::lerp(from.opacity, to.opacity, amount)};
}

} // namespace

bool Shape::contains(Point point) const {
    if (!bounds.contains(point))
        return false;
    if (bits.empty())
        return true;
    // In bounds 10 units wide, a point 3 right of and 2 below the corner is bit 23, which is bit 7
    // of byte 2.
    const auto column = static_cast<std::size_t>(point.x - bounds.x);
    const auto row = static_cast<std::size_t>(point.y - bounds.y);
    const std::size_t bit = row * static_cast<std::size_t>(std::lround(bounds.width)) + column;
    return bit / 8 < bits.size() && (bits[bit / 8] >> (bit % 8) & 1) != 0;
}

bool ClipArt::existsOn(int frame) const {
    return frames.empty() || std::ranges::any_of(frames, [frame](FrameRange range) {
               return frame >= range.first && frame <= range.last;
           });
}

Pose ClipArt::poseOn(int frame) const {
    if (keys.empty())
        return {};
    // The first key on or after the frame, so that below, the previous key lies strictly before it
    // and the divisor is never zero. With keys on 1 and 11, frame 6 gives a time of 0.5.
    const auto next = std::ranges::lower_bound(keys, frame, {}, &KeyFrame::frame);
    if (next == keys.end())
        return keys.back().pose;
    if (next == keys.begin())
        return next->pose;
    const KeyFrame& previous = *std::prev(next);
    const float time = static_cast<float>(frame - previous.frame) /
                       static_cast<float>(next->frame - previous.frame);
    return blend(previous.pose, next->pose, paced(next->pace, time));
}

Matrix ClipArt::matrixOf(const Pose& pose) const {
    const Matrix motion = Matrix::translation(pose.shift) * Matrix::rotation(pose.turn) *
                          Matrix::skewingY(pose.skew) * Matrix::scaling(pose.scaleX, pose.scaleY);
    // At rest it is exactly the identity, so that the picture lands on the pixels it was cut from.
    return motion == Matrix{} ? motion : keySpace * motion * keySpace.inverted();
}

const ClipArt* ClipArt::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    for (const ClipArt& child : children) {
        const ClipArt* found = nullptr;
        // An unnamed child gets the whole path, a named one the part after its name. A miss inside
        // one child goes on to the next, which may have the same name.
        if (child.name.empty())
            found = child.find(path);
        else if (child.name == path.substr(0, dot))
            found = dot == std::string_view::npos ? &child : child.find(path.substr(dot + 1));
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

} // namespace pellorin
