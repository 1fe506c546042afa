#pragma once

#include "platform/display/art.h"

namespace pellorin {

/// A halo round the painted shape, drawn under it.
struct Glow {
    Colour colour;
    float blur = 6;     ///< Its reach, in stage units.
    float strength = 2; ///< Multiplies the blurred opacity.

    bool operator==(const Glow&) const = default;
};

/// One thing for a backend to paint. Pointers stay valid until the stage next changes.
struct DrawItem {
    struct Image {
        const Picture* picture;
    };
    /// Only the glow of the picture.
    struct Halo {
        const Picture* picture;
        Glow glow;
    };
    /// Text too long for its box is set smaller.
    struct Text {
        const Field* field = nullptr;
        std::string text;
        bool caret = false;
    };

    std::variant<Image, Halo, Text> what;
    Matrix toStage; ///< From the coordinates of the picture's `place` or the field's `box`.
    float opacity = 1;
    Rect window = stageBounds; ///< Nothing is painted outside it.
};

/// Back to front.
using DrawList = std::vector<DrawItem>;

} // namespace pellorin
