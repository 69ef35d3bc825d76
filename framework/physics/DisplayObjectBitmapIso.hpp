#pragma once

#include "framework/Prelude.hpp"
#include "platform/physics/Tracing.hpp"

#include <memory>

namespace platform::classic {
class BitmapObject;
class DisplayObject;
} // namespace platform::classic

namespace com::pellbrook::physics {

/// The region that a drawing covers, in the drawing's own space: every pixel that is not fully transparent.
/// The drawing is looked at once; later changes to it are not seen.
class DisplayObjectBitmapIso : public platform::physics::IsoFunction {
public:
    explicit DisplayObjectBitmapIso(std::shared_ptr<const classic::DisplayObject> drawing);

    /// -1 on the drawing, +1 beside it.
    [[nodiscard]] double iso(double x, double y) const override;

    const std::shared_ptr<const classic::DisplayObject> displayObject;
    const Rect bounds;

private:
    std::shared_ptr<const classic::BitmapObject> _raster;
};

} // namespace com::pellbrook::physics
