#include "framework/base/GpuGameBase.hpp"

namespace com::pellbrook::base {

GpuGameBase::~GpuGameBase() {
    _screenManager.reset(); // before the layer that its screens are on
}

void GpuGameBase::setupGraphics() {
    _gpu = std::make_unique<gpu::Display>(*stage(), std::make_shared<StartSprite>());
    _gpu->setShowStats(_showGpuStats);
    _gpu->onRootCreated.addOnce(_lifetime, [this] { onGpuRootCreated(); });
    _gpu->start();
}

void GpuGameBase::onGpuRootCreated() {
    _gpuRoot = _gpu->root();
    _setupSequence.nextStep();
}

void GpuGameBase::setupScreenManager() {
    GameBase::setupScreenManager();
    _screenManager->display.startGpu(*_gpuRoot);
    _screenManager->display.onAddToGpu.add(_lifetime, [this](gpu::DisplayObject& object) { onAddToGpu(object); });
    onResize();
}

void GpuGameBase::onResize() {
    GameBase::onResize();
    // Drawing stops at the viewport's edge, so that nothing parked off stage shows in an odd-shaped window.
    _gpu->setViewport(viewportScaled.translated(stageCentre));
    _screenManager->display.positionGpu(stageCentre.x, stageCentre.y, scale, scale);
}

} // namespace com::pellbrook::base
