#pragma once

#include "framework/flan/data/FlAnClip.hpp"
#include "framework/flan/data/FlAnImage.hpp"
#include "framework/flan/export/FlAnExportOptions.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform::classic {
class Container;
class DisplayObject;
class TimelineClip;
} // namespace platform::classic

namespace com::pellbrook::flan::exporter {

using ImageLibrary = std::vector<FlAnImage>;

/// Bakes an authored timeline clip into a FlAnClip and numbered images. It runs in the build, never in the game.
///
///     ImageLibrary images;
///     const auto clip = FlAnExporter::exportTimelineClip(authored, images, FlAnExportOptions(1, 1.5));
///
/// What does not move becomes an image, drawn once at the largest scale at which it is shown; objects that look the
/// same share it. Content keys spare the drawing that finding this out takes. Opacity and tint are drawn into the
/// pixels, so each step of a fade is an image. A child whose path contains "instance" cannot be addressed.
///
/// Clips that share no display object may be exported on several threads at once, while the settings are left alone.
class FlAnExporter {
public:
    /// The largest size of an image in pixels, without its border.
    static inline int maxWidth = 2044;
    static inline int maxHeight = 2044;
    /// Reports images that are almost wholly transparent.
    static inline bool checkForMasks = false;
    /// When set, the authored clip is added to it before it is baked.
    static inline std::shared_ptr<classic::Container> stage;

    /// Appends the images to `imageLibrary`; none for a null clip. With `checkProcessedTimelines`, a timeline that
    /// stands on several frames of its parent is baked once, in the colour it has on the first of them.
    [[nodiscard]] static std::optional<FlAnClip>
    exportTimelineClip(const std::shared_ptr<classic::TimelineClip>& clip, ImageLibrary& imageLibrary,
                       const FlAnExportOptions& options = FlAnExportOptions(), bool checkProcessedTimelines = true);

    /// Bakes one object as an image layer, without pivot or scale correction; none when its bounds are empty.
    [[nodiscard]] static std::optional<FlAnLayer> exportImage(classic::DisplayObject& object,
                                                              ImageLibrary& imageLibrary,
                                                              const FlAnExportOptions& options = FlAnExportOptions());

    /// Draws `bounds` (the object's own when null or empty) at quality × scale, in the colour that the object has
    /// under its ancestors, with `pngEdge` transparent pixels around. `bounds` becomes the area that was drawn.
    /// Raises an error when the bitmap would be absurdly large.
    [[nodiscard]] static Bitmap drawGraphic(const classic::DisplayObject& graphic, Rect* bounds = nullptr,
                                            double quality = 1, double scaleX = 1, double scaleY = 1, int pngEdge = 0,
                                            bool trim = false, bool drawFullAlpha = false);

    /// One bitmap per frame, all over `bounds` (when null, the area that the frames cover together).
    [[nodiscard]] static std::vector<Bitmap> drawTimelineClip(classic::TimelineClip& clip, const Rect* bounds = nullptr,
                                                              double quality = 1, double scaleX = 1, double scaleY = 1,
                                                              int pngEdge = 0, bool trim = false,
                                                              bool drawFullAlpha = false);

    /// True when the clip and every timeline clip inside it have one frame.
    [[nodiscard]] static bool isTimelineClipStill(const classic::TimelineClip& clip);

    /// Turns the object to the angle at which it fills the smallest upright rectangle, inside a new holder that is
    /// turned back by as much. Returns the holder.
    [[nodiscard]] static std::shared_ptr<classic::Container>
    holdAtBestAngle(const std::shared_ptr<classic::DisplayObject>& object);

    [[nodiscard]] static int getMaxPathID(const FlAnClip& flAnClip) { return maxPathID(flAnClip); }
};

} // namespace com::pellbrook::flan::exporter
