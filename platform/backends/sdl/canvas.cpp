/*
 * Paints draw lists into a 32-bit surface in memory through SDL's software renderer, so no window
 * is needed. Both painting calls leave their result in that surface, and reading a pixel or saving
 * a PNG takes it straight from there.
 */
#include "platform/backends/sdl/canvas.h"

#include "platform/backends/sdl/painter.h"

#include <SDL_image.h>

namespace pellorin {

struct Canvas::Parts {
    explicit Parts(SDL_Surface* made) : surface(made) {}

    // The painter refers to the renderer, and the renderer draws into the surface. They are made
    // in this order and destroyed in reverse, so none outlives what it uses.
    Owned<SDL_Surface, SDL_FreeSurface> surface;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    Painter painter{*renderer};
};

Canvas::Canvas(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr)
        throw std::runtime_error(SDL_GetError());
    parts_ = std::make_unique<Parts>(surface);
}

Canvas::~Canvas() = default;

void Canvas::paint(const DrawList& list) {
    parts_->painter.paint(list);
}

void Canvas::outline(const Rect& rect, Colour colour) {
    const SDL_Surface& surface = *parts_->surface;
    const Rect box =
        Matrix::scaling(surface.w / stageBounds.width, surface.h / stageBounds.height).apply(rect);
    const SDL_FRect edge{box.x, box.y, box.width, box.height};
    SDL_Renderer* renderer = parts_->renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, colour.red, colour.green, colour.blue, colour.alpha);
    SDL_RenderDrawRectF(renderer, &edge);
    // The painter repaints only what differs from its last list, so without this the next paint
    // could leave the outline standing.
    parts_->painter.forgetOutput();
    SDL_RenderFlush(renderer);
}

Colour Canvas::pixel(int x, int y) const {
    const SDL_Surface& surface = *parts_->surface;
    Colour colour;
    SDL_GetRGB(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x],
               surface.format, &colour.red, &colour.green, &colour.blue);
    return colour;
}

void Canvas::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace pellorin
