#pragma once

#include "framework/base/GameBase.hpp"
#include "platform/gpu/Display.hpp"

namespace com::pellbrook::base {

/// The root of the GPU layer.
class StartSprite : public gpu::Sprite {};

/// A root whose screens draw on the GPU display list.
class GpuGameBase : public GameBase {
public:
    using GameBase::GameBase;
    ~GpuGameBase() override;

protected:
    void setupGraphics() override;
    virtual void onGpuRootCreated();
    void setupScreenManager() override;
    void onResize() override;
    virtual void onAddToGpu(gpu::DisplayObject& /*object*/) {}

    std::unique_ptr<gpu::Display> _gpu;
    std::shared_ptr<gpu::Sprite> _gpuRoot;
    bool _showGpuStats = false;
};

} // namespace com::pellbrook::base
