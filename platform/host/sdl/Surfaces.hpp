#pragma once

#include "platform/core/Bitmap.hpp"

#include <SDL.h>

#include <memory>

namespace platform::host {

using SurfaceHandle = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// A copy of the picture as SDL wants it for icons and cursors.
[[nodiscard]] inline SurfaceHandle toSurface(const Bitmap& bitmap) {
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface) {
        auto* target = static_cast<Uint32*>(surface->pixels);
        for (const Pixel pixel : bitmap.pixels()) {
            *target++ = unpremultiply(pixel);
        }
    }
    return surface;
}

} // namespace platform::host
