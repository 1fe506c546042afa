/*
 * Finds clips by walking the tree from the root, parents before children, and learns what a tap
 * would hit by asking the stage for the target at sample points. Names lead to clips, clips to a
 * reachable point, and a failed search to a reason in words. The list of targets uses the same
 * probing, so it agrees with what the driver can tap.
 */
#include "tools/driver/lookout.h"

#include <fmt/format.h>

namespace pellorin::lookout {
namespace {

template <typename Test>
void collect(const Clip& clip, const Test& test, std::vector<const Clip*>& found) {
    // A clip without a name is left out, but its children are still searched.
    if (!clip.name().empty() && test(clip))
        found.push_back(&clip);
    for (const auto& child : clip.children())
        collect(*child, test, found);
}

template <typename Test>
std::vector<const Clip*> clipsWhere(const Stage& stage, const Test& test) {
    std::vector<const Clip*> found;
    collect(stage.root(), test, found);
    return found;
}

// Climbs from the inner clip towards the root; a clip counts as within itself, and null is within
// nothing.
bool isWithin(const Clip* inner, const Clip& outer) {
    return inner != nullptr && (inner == &outer || isWithin(inner->parent(), outer));
}

/// The centre of the box, then points ever further from it.
std::vector<Point> pointsIn(const Rect& box) {
    std::vector<Point> points;
    // Shares of the box's size, giving 49 points. In a box 100 wide starting at 0, x runs from 5
    // to 95, so the edges are never probed.
    constexpr float offsets[]{0, -0.15F, 0.15F, -0.3F, 0.3F, -0.45F, 0.45F};
    for (const float y : offsets)
        for (const float x : offsets)
            points.push_back(box.centre() + Point{x * box.width, y * box.height});
    return points;
}

} // namespace

std::vector<const Clip*> named(const Stage& stage, std::string_view name) {
    if (name.starts_with("item:"))
        return clipsWhere(stage, [name](const Clip& clip) {
            // The slot's current frame is its item number: "item:7" matches a visible child of
            // mcContainer that stands on frame 7.
            return clip.parent() != nullptr && clip.parent()->name() == "mcContainer" &&
                   clip.isVisible() && std::to_string(clip.currentFrame()) == name.substr(5);
        });
    return clipsWhere(stage, [name](const Clip& clip) {
        // The first test is a cheap filter before the path is built. The added dots make whole
        // names match: "b.c" fits "a.b.c" but not "a.xb.c".
        return name.ends_with(clip.name()) &&
               ('.' + clip.path()).ends_with('.' + std::string(name));
    });
}

const Clip* shown(const Stage& stage, std::string_view name) {
    const auto clips = named(stage, name);
    const auto found = std::ranges::find_if(clips, &Clip::isShown);
    return found != clips.end() ? *found : nullptr;
}

std::optional<Point> reach(const Stage& stage, const Clip& clip) {
    if (!clip.isShown())
        return std::nullopt;
    std::optional<Point> inside;
    for (const Point point : pointsIn(stage.targetBounds(clip).intersected(stageBounds))) {
        const Clip* target = stage.targetAt(point);
        if (target == &clip)
            return point;
        // A hit on a descendant is only remembered, because a later point may still hit the clip
        // itself.
        if (!inside && isWithin(target, clip))
            inside = point;
    }
    return inside;
}

// The order matters: each reason is looked for only once the earlier ones are ruled out, and only
// for the first shown clip of the name.
std::string whyUnreachable(const Stage& stage, std::string_view name) {
    const Clip* clip = shown(stage, name);
    if (clip == nullptr)
        return named(stage, name).empty() ? "there is no such thing" : "it is hidden";
    const Rect box = stage.targetBounds(*clip).intersected(stageBounds);
    if (box.empty())
        return "it is off the stage";
    for (const Clip* above = clip; above != nullptr; above = above->parent())
        if (!above->isInputEnabled())
            return "input is switched off";
    const Clip* cover = stage.targetAt(box.centre());
    if (cover == nullptr || clip->touch() == Touch::Through)
        return "it takes no taps";
    return fmt::format("it is covered by '{}'", cover->path());
}

std::vector<const Clip*> targets(const Stage& stage) {
    return clipsWhere(stage, [&stage](const Clip& clip) {
        if (clip.touch() != Touch::Spot && clip.touch() != Touch::Button)
            return false;
        // reach may settle for a point that hits a descendant. Such a point does not count here.
        const std::optional<Point> point = reach(stage, clip);
        return point && stage.targetAt(*point) == &clip;
    });
}

} // namespace pellorin::lookout
