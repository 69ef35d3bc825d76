#pragma once

#include "framework/Prelude.hpp"

namespace com::pellbrook::resize {

/// The sizes that a game is designed for, in design units.
struct DesignArea {
    double minWidth = 0;
    double minHeight = 0;
    double maxWidth = 0;
    double maxHeight = 0;
    /// Whether the viewport shrinks from the maximum area instead of growing from the designed one.
    bool showCorners = false;
};

struct StageFit {
    /// Stage pixels per design unit.
    double scale = 1;
    /// Design units, centred on the origin.
    Rect viewport;
    /// Whether the viewport leaves part of the stage uncovered.
    bool needsBars = false;
};

/// `extraScale` multiplies the scale before the viewport is sized by it.
[[nodiscard]] StageFit fitToStage(const DesignArea& design, double width, double height, double extraScale = 1);

} // namespace com::pellbrook::resize
