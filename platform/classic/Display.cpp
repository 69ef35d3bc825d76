/*
 * Ticks the tree on each animation event and, on each draw event, hands the GPU layer a new
 * overlay if the raster reports a change. The root is on the stage from the end of the constructor
 * to the start of the destructor.
 */
#include "platform/classic/Display.hpp"

#include "platform/core/Ticker.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/host/Stage.hpp"

#include <limits>

namespace platform::classic {
namespace {

constexpr int BEFORE_THE_GPU_LAYER = std::numeric_limits<int>::max();

} // namespace

Display::Display(host::Stage& stage, std::shared_ptr<Container> root) : _stage(stage), _root(std::move(root)) {
    Ticker::onAnimate.add(_lifetime, [this] { _root->advance(); });
    stage.onDraw.add(
        _lifetime, [this] { present(); }, BEFORE_THE_GPU_LAYER);
    _root->setStage(&stage);
}

Display::~Display() {
    _root->setStage(nullptr);
    if (gpu::Display* gpuLayer = gpu::Display::current()) {
        gpuLayer->setOverlay({});
    }
}

void Display::present() {
    gpu::Display* gpuLayer = gpu::Display::current();
    const Rect shown{0, 0, static_cast<double>(_stage.width()), static_cast<double>(_stage.height())};
    // Without a layer the raster is left alone, so no change is used up before it can be shown.
    if (gpuLayer && _raster.update(*_root, shown)) {
        gpuLayer->setOverlay(_raster.bitmap(), _raster.position());
    }
}

} // namespace platform::classic
