#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/host/Stage.hpp"

#include <memory>

namespace platform::host {

class GlSurface;

/// A stage with a GL ES 3 context and no display, for tests and tools. The caller ticks:
///
///     HeadlessHost host(720, 1280);
///     Ticker::tick(10);
///     const Bitmap frame = host.capture();
class HeadlessHost {
public:
    /// Raises an error when there is no GL.
    HeadlessHost(int width, int height);
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;
    ~HeadlessHost();

    [[nodiscard]] Stage& stage() { return _stage; }

    /// Draws a frame and waits until it is finished.
    void draw();
    /// Draws a frame and reads it back, opaque as a window would show it.
    [[nodiscard]] Bitmap capture();

private:
    void fitTarget();

    std::unique_ptr<GlSurface> _surface;
    Stage _stage;
    unsigned _colourBuffer = 0;
    int _targetWidth = 0;
    int _targetHeight = 0;
};

} // namespace platform::host
