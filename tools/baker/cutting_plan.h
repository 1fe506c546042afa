#pragma once

#include "platform/display/art.h"
#include "tools/baker/document.h"
#include "tools/baker/raster.h"
#include "tools/baker/translations.h"

namespace pellorin::baker {

/// One clip of a drawing, with the markup from which its content is still to be rendered.
struct Cut {
    enum class Kind {
        Group,
        Paint, ///< One source.
        Words, ///< A source for each language, or one for all.
        Area,  ///< The shape of its source.
        Box,   ///< The box round its source.
    };

    Kind kind = Kind::Group;
    ClipArt art;  ///< Without children, and without content unless that is a field.
    Point origin; ///< On the canvas.
    std::vector<std::string> sources;
    std::vector<std::size_t> lights; ///< Those that fall on it, in order.
    std::vector<Cut> children;
};

struct Light {
    std::string source;
    Blend blend;
};

/// How a drawing is cut into pictures. Everything that can be wrong with it has been found by now.
struct CuttingPlan {
    Cut root;
    std::vector<Light> lights;
};

CuttingPlan planCuts(const Document& document, const Translations& translations);

} // namespace pellorin::baker
