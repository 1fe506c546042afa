/*
 * Sets a field's text in a font embedded in the program and returns it as a bitmap placed within
 * the field's box. The text is measured first, and set smaller if it is too wide.
 */
#include "platform/backends/sdl/field_font.h"

#include "platform/core/embed.h"

PELLORIN_EMBED(fieldFontFile, PELLORIN_FIELD_FONT)

namespace pellorin {

FieldFont::FieldFont() {
    TTF_Init();
    const ByteView file = fieldFontFile();
    font_.reset(
        TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, 32));
    if (!font_)
        throw std::runtime_error(TTF_GetError());
}

FieldFont::~FieldFont() {
    // Closed by hand, since the member's own destructor would run only after `TTF_Quit`.
    font_.reset();
    TTF_Quit();
}

Bitmap FieldFont::set(const DrawItem::Text& text) const {
    const Field& field = *text.field;
    const std::string line = text.caret ? text.text + '|' : text.text;

    int size = static_cast<int>(field.fontSize * bakeScale);
    int width = 0;
    TTF_SetFontSize(font_.get(), size);
    TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
    // Width is taken to grow in step with size: type of 40 that comes out 300 wide where there is
    // room for 200 is set at 40 * 200 / 300 = 26.
    if (const auto room = static_cast<int>(field.box.width * bakeScale); width > room)
        TTF_SetFontSize(font_.get(), std::max(size * room / width, 1));

    const SDL_Color colour{field.colour.red, field.colour.green, field.colour.blue,
                           field.colour.alpha};
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderUTF8_Blended(font_.get(), line.c_str(), colour));
    Bitmap bitmap = Bitmap::from(surface.get(), {});

    const float shareOfSlack = static_cast<float>(field.align) / 2; // 0, a half or all of it.
    bitmap.place.x = field.box.x + (field.box.width - bitmap.place.width) * shareOfSlack;
    bitmap.place.y = field.box.centre().y - bitmap.place.height / 2;
    return bitmap;
}

} // namespace pellorin
