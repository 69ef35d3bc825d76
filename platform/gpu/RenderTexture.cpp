/*
 * Clears, draws into and reads back a texture's surface. Each operation first asks `deviceFor` for
 * a device; without one, `clear` and `draw` do nothing and `toBitmap` returns a bitmap of the same
 * size.
 */
#include "platform/gpu/RenderTexture.hpp"

#include "platform/gpu/Painter.hpp"
#include "platform/gpu/Surface.hpp"

namespace platform::gpu {
namespace {

/// Null when there is nothing to draw with or into.
std::shared_ptr<Device> deviceFor(const Surface& surface) {
    return surface.isDrawable() ? Device::current() : nullptr;
}

} // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(std::make_shared<Surface>(width, height), 1) {}

void RenderTexture::clear(std::uint32_t argb) {
    if (const auto device = deviceFor(surface())) {
        const Target target = surface().target();
        device->clear(target, target.area(), premultiply(argb));
    }
}

void RenderTexture::draw(DisplayObject& object, const Matrix& matrix, double alpha) {
    if (const auto device = deviceFor(surface())) {
        Painter painter(*device, surface().target());
        painter.drawObject(object, matrix, alpha);
        // Sends off whatever the painter still holds, so that a later `toBitmap` finds the drawing
        // done.
        painter.flush();
    }
}

Bitmap RenderTexture::toBitmap() const {
    return deviceFor(surface()) ? surface().read() : Bitmap(surface().width(), surface().height());
}

} // namespace platform::gpu
