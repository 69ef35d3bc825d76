/*
 * Picks the scale for a stage and the area in design units to show at it, by comparing the stage's
 * aspect with that of a base area and with the limits on either side.
 */
#include "framework/resize/StageFit.hpp"

namespace com::pellbrook::resize {

StageFit fitToStage(const DesignArea& design, double width, double height, double extraScale) {
    const double baseWidth = design.showCorners ? design.maxWidth : design.minWidth;
    const double baseHeight = design.showCorners ? design.maxHeight : design.minHeight;
    const double ratio = width / height;
    const bool isWider = ratio > baseWidth / baseHeight;
    const bool isTaller = ratio < baseWidth / baseHeight;

    // For a design of 800x600 to 1000x700, a 1600x900 stage has the ratio 1.78, above 1000 / 600.
    // The scale is then 1.5, and 1000 units cover 1500 of the 1600 pixels.
    if (isWider && ratio > design.maxWidth / design.minHeight) {
        return {height / design.minHeight * extraScale, Rect::centred(design.maxWidth, design.minHeight), true};
    }
    if (isTaller && ratio < design.minWidth / design.maxHeight) {
        return {width / design.minWidth * extraScale, Rect::centred(design.minWidth, design.maxHeight), true};
    }
    if (!isWider && !isTaller) {
        return {width / baseWidth * extraScale, Rect::centred(baseWidth, baseHeight), false};
    }
    // One side keeps its length and the other follows the stage.
    if (isWider != design.showCorners) {
        // Reached by a wider stage when growing or a taller one when shrinking, so the width never
        // falls short when growing.
        const double scale = height / baseHeight * extraScale;
        return {scale, Rect::centred(width / scale, baseHeight), false};
    }
    const double scale = width / baseWidth * extraScale;
    return {scale, Rect::centred(baseWidth, height / scale), false};
}

} // namespace com::pellbrook::resize
