#pragma once

#include "framework/Prelude.hpp"

namespace platform::classic {
class Container;
class DisplayObject;
} // namespace platform::classic
namespace platform::gpu {
class DisplayObject;
class Sprite;
} // namespace platform::gpu
namespace platform::host {
class Stage;
}

namespace com::pellbrook::screens {

/// The two layers that screens draw on; the classic one lies above. A layer that has not been started ignores
/// everything.
class ScreenDisplay {
public:
    /// The roots must outlive this object.
    void startClassic(classic::Container& root) { _classicView = &root; }
    void startGpu(gpu::Sprite& root) { _gpuView = &root; }

    [[nodiscard]] host::Stage* classicStage() const;
    [[nodiscard]] gpu::Sprite* gpuStage() const;

    void addToClassic(const std::shared_ptr<classic::DisplayObject>& object, bool bottom = false);
    void addToGpu(const std::shared_ptr<gpu::DisplayObject>& object, bool bottom = false);
    void positionClassic(double x, double y, double scaleX, double scaleY);
    void positionGpu(double x, double y, double scaleX, double scaleY);
    void rotateClassic(double degrees);
    void rotateGpu(double degrees);
    void clearClassic();
    void clearGpu();

    Signal<classic::DisplayObject&> onAddToClassic;
    Signal<gpu::DisplayObject&> onAddToGpu;

private:
    classic::Container* _classicView = nullptr;
    gpu::Sprite* _gpuView = nullptr;
};

} // namespace com::pellbrook::screens
