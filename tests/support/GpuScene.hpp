#pragma once

#include "platform/gpu/Display.hpp"
#include "platform/gpu/Image.hpp"
#include "platform/host/HeadlessHost.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace test {

constexpr platform::Pixel BLACK = 0xFF000000;
constexpr platform::Pixel RED = 0xFFFF0000;
constexpr platform::Pixel GREEN = 0xFF00FF00;
constexpr platform::Pixel BLUE = 0xFF0000FF;

/// A pixel within the rounding that GL drivers are allowed.
MATCHER_P(IsColour, expected, "") {
    *result_listener << std::hex << arg << " for " << expected;
    for (const int shift : {0, 8, 16, 24}) {
        if (std::abs(static_cast<int>((arg >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > 3) {
            return false;
        }
    }
    return true;
}

/// Puts a rectangle of a straight 0xAARRGGBB colour on top.
inline std::shared_ptr<platform::gpu::Image> addBlock(platform::gpu::Sprite& parent, const platform::Rect& area,
                                                      std::uint32_t argb) {
    auto block = parent.add<platform::gpu::Image>(platform::gpu::Texture::fromColour(argb, area.width, area.height));
    block->setPosition(area.topLeft());
    return block;
}

/// A started display on a black stage.
struct GpuScene {
    explicit GpuScene(int width = 100, int height = 100) : host(width, height) {
        display.setBackgroundColour(0);
        display.start();
    }

    platform::host::HeadlessHost host;
    platform::gpu::Display display{host.stage()};
    platform::gpu::Sprite& root = *display.root();
};

} // namespace test
