/*
 * Finds items by number and scenes by label; the first match wins, and the pointer returned leads
 * into the design's own table.
 */
#include "levels/framework/design/level_design.h"

namespace pellorin {

const ItemDesign* LevelDesign::item(Item number) const {
    const auto found = std::ranges::find(items, number, &ItemDesign::item);
    return found != items.end() ? &*found : nullptr;
}

const SceneDesign* LevelDesign::scene(std::string_view label) const {
    const auto found = std::ranges::find(scenes, label, &SceneDesign::label);
    return found != scenes.end() ? &*found : nullptr;
}

} // namespace pellorin
