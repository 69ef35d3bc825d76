/*
 * Shows a one-colour texture stretched to the rectangle; the block creates that texture itself, so
 * disposing of it frees both.
 */
#include "framework/utils/GpuColourBlock.hpp"

namespace com::pellbrook::utils {

GpuColourBlock::GpuColourBlock(double x, double y, double w, double h, std::uint32_t argb)
    : Image(gpu::Texture::fromColour(argb)) {
    setPosition(x, y);
    setSize(w, h);
}

void GpuColourBlock::dispose() {
    Image::dispose();
    texture()->dispose();
}

} // namespace com::pellbrook::utils
