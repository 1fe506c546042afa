#pragma once

#include "levels/framework/design/level_design.h"
#include "platform/display/clip.h"

namespace pellorin {

/// The plaque that names the item under the pointer: by the level's pictures, or else as text.
/// Between items it shows the scene's caption, if the scene has one.
class ItemLabel {
public:
    ItemLabel(Clip& plaque, const LevelDesign& design);

    /// Names the item in `slot`, beside it. Null hides the plaque.
    void showFor(const Clip* slot);

private:
    Clip& plaque_;
    const LevelDesign& design_;
    Clip* picture_ = nullptr;
    Point home_;
};

} // namespace pellorin
