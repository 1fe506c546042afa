#pragma once

#include "platform/backends/sdl/bitmap.h"
#include "platform/core/owned.h"

#include <SDL_ttf.h>

namespace pellorin {

/// Sets the texts that are not baked: numbers, item names and what the player types.
class FieldFont {
public:
    FieldFont();
    ~FieldFont();

    Bitmap set(const DrawItem::Text& text) const;

private:
    Owned<TTF_Font, TTF_CloseFont> font_;
};

} // namespace pellorin
