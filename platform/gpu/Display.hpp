#pragma once

/// The GPU display list. A `Display` draws a tree of display objects whenever the host's stage asks for a frame, and
/// hands the stage's touches to them:
///
///     gpu::Display display(stage);
///     display.start();
///     const auto egg = display.root()->add<gpu::Image>(atlas.getTexture("egg"));
///     egg->onTouch.add(lifetime, [](const gpu::TouchEvent& event) { ... });

#include "platform/core/Bitmap.hpp"
#include "platform/gpu/Sprite.hpp"

namespace platform::host {
class Stage;
}

namespace platform::gpu {

/// There is one at a time, made and destroyed while the host's GL context exists.
class Display {
public:
    /// The root's parent is the GPU stage, whose coordinates are the host stage's pixels.
    explicit Display(host::Stage& stage, std::shared_ptr<Sprite> root = std::make_shared<Sprite>());
    ~Display();

    /// Null while there is none.
    [[nodiscard]] static Display* current();

    /// Begins to draw and to deliver touches. `onRootCreated` follows in the next tick.
    void start();

    [[nodiscard]] const std::shared_ptr<Sprite>& root() const { return _root; }
    [[nodiscard]] Sprite& stage() const { return *_stage; }

    /// Nothing of the tree is drawn outside this rectangle of stage pixels; none means the whole stage.
    void setViewport(std::optional<Rect> viewport) { _viewport = viewport; }
    /// 0xRRGGBB: what shows outside the viewport and wherever nothing is drawn. At first the ink of the drawings.
    void setBackgroundColour(std::uint32_t rgb) { _backgroundColour = rgb; }

    /// Shows a copy of the bitmap above everything, pixel for pixel, with its top-left corner at `position` and
    /// regardless of the viewport, until the next call. An empty bitmap shows nothing and costs nothing.
    void setOverlay(const Bitmap& bitmap, Point position = {});

    /// A small panel in the corner with the frame rate, the draw calls and the texture memory.
    void setShowStats(bool show);
    /// Of the last frame.
    [[nodiscard]] int drawCalls() const { return _drawCalls; }

    /// Whether a square texture of this many texels a side can be made.
    [[nodiscard]] bool supportsTextureSize(int side) const;

    Signal<> onRootCreated;
    /// Just before each frame is drawn: the moment to bring the overlay up to date.
    Signal<> onBeforeDraw;

private:
    struct Parts;

    void draw();
    void drawExtras(Painter& painter);

    host::Stage& _host;
    std::unique_ptr<Parts> _parts;
    std::shared_ptr<Sprite> _stage;
    std::shared_ptr<Sprite> _root;
    std::optional<Rect> _viewport;
    std::uint32_t _backgroundColour;
    int _drawCalls = 0;
    Lifetime _lifetime;
};

} // namespace platform::gpu
