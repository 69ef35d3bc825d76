/*
 * Draws a frame whenever the host asks for one and routes the host's touches into the same tree.
 * Listeners run first, then one painter draws the background and the tree, and a second puts the
 * overlay and the statistics on top. The draw calls of both are added up.
 */
#include "platform/gpu/Display.hpp"

#include "platform/gpu/Painter.hpp"
#include "platform/gpu/StatsPanel.hpp"
#include "platform/gpu/Texture.hpp"
#include "platform/gpu/TouchRouter.hpp"
#include "platform/host/Stage.hpp"

namespace platform::gpu {
namespace {

constexpr std::uint32_t INK = 0x3A2317;

Display* currentDisplay = nullptr;

} // namespace

struct Display::Parts {
    // Declared first, so that this hold on the device is released only after the overlay and the
    // panel are gone.
    std::shared_ptr<Device> device = Device::open();
    TouchRouter touches;
    TexturePtr overlay;
    Point overlayPosition;
    std::shared_ptr<StatsPanel> stats;
};

Display::Display(host::Stage& stage, std::shared_ptr<Sprite> root)
    : _host(stage),
      _parts(std::make_unique<Parts>()),
      _stage(std::make_shared<Sprite>()),
      _root(std::move(root)),
      _backgroundColour(INK) {
    _stage->addChild(_root);
    currentDisplay = this;
}

Display::~Display() {
    // A display made later may have taken the place already, and must keep it.
    if (currentDisplay == this) {
        currentDisplay = nullptr;
    }
}

Display* Display::current() {
    return currentDisplay;
}

void Display::start() {
    // Drops what an earlier call connected, so that starting twice does not draw each frame twice.
    _lifetime.end();
    _host.onDraw.add(_lifetime, [this] { draw(); });
    _host.onTouch.add(_lifetime, [this](const host::Touch& touch) { _parts->touches.route(touch, *_stage); });
    _lifetime.after(Milliseconds{0}, [this] { onRootCreated.dispatch(); });
}

void Display::setOverlay(const Bitmap& bitmap, Point position) {
    _parts->overlay = bitmap.isEmpty() ? nullptr : Texture::fromBitmap(bitmap);
    _parts->overlayPosition = position;
}

void Display::setShowStats(bool show) {
    _parts->stats = show ? std::make_shared<StatsPanel>() : nullptr;
}

bool Display::supportsTextureSize(int side) const {
    return side <= _parts->device->maxTextureSize();
}

void Display::draw() {
    onBeforeDraw.dispatch();
    const Target target{_host.framebuffer, _host.width(), _host.height(), true};
    Device& device = *_parts->device;
    device.beginFrame();

    Painter scene(device, target);
    // Comes before the clip is set, so that the colour also fills what lies outside the viewport.
    scene.fillBackground(_backgroundColour);
    scene.setClip(_viewport.value_or(target.area()));
    scene.drawObject(*_stage, Matrix{}, 1);
    scene.flush();

    // A new painter does not take over the viewport's clip. The scene has to be flushed before
    // this one draws, or it could cover the extras.
    Painter above(device, target);
    drawExtras(above);
    above.flush();

    _drawCalls = scene.drawCalls() + above.drawCalls();
    if (_parts->stats) {
        // Counted after the panel is drawn, so this frame's number can show in the next frame at
        // the earliest.
        _parts->stats->countFrame(_drawCalls);
    }
}

void Display::drawExtras(Painter& painter) {
    if (_parts->overlay) {
        const Point position = _parts->overlayPosition;
        painter.drawQuad(*_parts->overlay, Matrix::translation(position.x, position.y), {});
    }
    if (_parts->stats) {
        painter.drawObject(*_parts->stats, Matrix{}, 1);
    }
}

} // namespace platform::gpu
