/*
 * Hands whole clips and lone images to a `ClipBaker`, and draws graphics or the frames of a clip
 * straight to bitmaps. It can also tell whether a clip is still and find the angle at which an
 * object covers the least area. The objects passed in are worked on directly: drawing a clip's
 * frames leaves it stopped on the last one, and the search for an angle sets the object's
 * rotation.
 */
#include "framework/flan/export/FlAnExporter.hpp"

#include "framework/flan/export/ClipBaker.hpp"
#include "platform/classic/Drawing.hpp"
#include "platform/classic/TimelineClip.hpp"

#include <algorithm>
#include <limits>

namespace com::pellbrook::flan::exporter {
namespace {

/// The area of the upright rectangle around the holder's visible pixels, in square units.
double coveredArea(const classic::Container& holder) {
    constexpr int CANVAS_SIDE = 500;
    constexpr double DRAWN_SIDE = 400;
    const Rect bounds = holder.bounds();
    if (bounds.isEmpty()) {
        return 0;
    }
    // The longer side becomes 400 pixels. Bounds of 200 by 100 give a scale of 2 and, if every
    // pixel shows, a visible area of 400 × 200 = 80000, which is 20000 square units after division
    // by 2 × 2. Without that division, areas at different angles could not be compared, as the
    // scale changes with the bounds.
    const double scale = DRAWN_SIDE / std::max(bounds.width, bounds.height);
    Bitmap canvas(CANVAS_SIDE, CANVAS_SIDE);
    classic::draw(canvas, holder, Matrix::translation(-bounds.x, -bounds.y).then(Matrix::scaling(scale, scale)));
    const Rect visible = classic::visibleBounds(canvas);
    return visible.width * visible.height / (scale * scale);
}

} // namespace

std::optional<FlAnClip> FlAnExporter::exportTimelineClip(const std::shared_ptr<classic::TimelineClip>& clip,
                                                         ImageLibrary& imageLibrary, const FlAnExportOptions& options,
                                                         bool checkProcessedTimelines) {
    if (!clip) {
        return std::nullopt;
    }
    if (stage) {
        stage->addChild(clip);
    }
    // Each call makes its own baker, because one serves for a single export.
    return ClipBaker(imageLibrary, options, checkProcessedTimelines).bakeClip(*clip);
}

std::optional<FlAnLayer> FlAnExporter::exportImage(classic::DisplayObject& object, ImageLibrary& imageLibrary,
                                                   const FlAnExportOptions& options) {
    return ClipBaker(imageLibrary, options, false).bakeLoneImage(object);
}

Bitmap FlAnExporter::drawGraphic(const classic::DisplayObject& graphic, Rect* bounds, double quality, double scaleX,
                                 double scaleY, int pngEdge, bool trim, bool drawFullAlpha) {
    // Stands in when the caller wants no area back; being empty, it asks for the object's own
    // bounds.
    Rect ownBounds;
    return drawArea(graphic, bounds ? *bounds : ownBounds,
                    {colourUnderAncestors(graphic, drawFullAlpha), quality, {scaleX, scaleY}, pngEdge, trim});
}

std::vector<Bitmap> FlAnExporter::drawTimelineClip(classic::TimelineClip& clip, const Rect* bounds, double quality,
                                                   double scaleX, double scaleY, int pngEdge, bool trim,
                                                   bool drawFullAlpha) {
    // Given bounds skip this first pass. Otherwise every frame is visited once to join the bounds,
    // so that all bitmaps show the same area.
    Rect area = bounds ? *bounds : Rect{};
    for (int frame = 1; !bounds && frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        area = area.united(clip.bounds());
    }
    std::vector<Bitmap> frames;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        // A fresh copy per frame, because `drawGraphic` writes the drawn area back; otherwise one
        // frame's result would become the next one's request.
        Rect drawn = area;
        frames.push_back(drawGraphic(clip, &drawn, quality, scaleX, scaleY, pngEdge, trim, drawFullAlpha));
    }
    return frames;
}

bool FlAnExporter::isTimelineClipStill(const classic::TimelineClip& clip) {
    return clip.totalFrames() == 1 && isFrameStill(clip);
}

std::shared_ptr<classic::Container>
FlAnExporter::holdAtBestAngle(const std::shared_ptr<classic::DisplayObject>& object) {
    constexpr int ANGLE_STEP = 2;
    auto holder = std::make_shared<classic::Container>();
    holder->addChild(object);

    int bestAngle = 0;
    double smallestArea = std::numeric_limits<double>::infinity();
    for (int angle = 0; angle < 360; angle += ANGLE_STEP) {
        // Sets the angle outright, so the rotation that the object came with is lost.
        object->setRotation(angle);
        // The strict comparison keeps the first of equal angles. An object with empty bounds has
        // area 0 at every angle and so stays at 0.
        if (const double area = coveredArea(*holder); area < smallestArea) {
            smallestArea = area;
            bestAngle = angle;
        }
    }
    object->setRotation(bestAngle);
    // The two turns cancel out: the holder shows the object as it looks at rotation 0.
    holder->setRotation(-bestAngle);
    return holder;
}

} // namespace com::pellbrook::flan::exporter
