/*
 * Lets Cairo draw into memory that the caller owns, which must outlive the context.
 */
#pragma once

#include "platform/core/Bitmap.hpp"

#include <cairo.h>

#include <memory>

namespace platform::gpu {

using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A context that draws straight into rows of pixels.
[[nodiscard]] inline CairoContext drawInto(std::span<Pixel> pixels, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    CairoContext context(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lives on until the context is destroyed.
    cairo_surface_destroy(surface);
    return context;
}

} // namespace platform::gpu
