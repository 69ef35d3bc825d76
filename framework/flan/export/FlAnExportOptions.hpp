#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace com::pellbrook::flan::exporter {

/// Tells the exporter how to bake each part of an authored clip.
///
/// Options are set per dotted instance path ("" is the root). An *exact* option holds for that path alone. An
/// *inherited* one holds below it too, until a deeper entry takes over; its path may end in ".*", which stands for
/// every child that has no entry of its own.
class FlAnExportOptions {
public:
    /// `startFrame` and `endFrame` (0: the last) apply to the root timeline only.
    explicit FlAnExportOptions(double exportScale = 1, double quality = 1, int startFrame = 1, int endFrame = 0,
                               bool flattenLayers = false, bool optimiseScale = true, int edge = 4,
                               bool optimiseRotation = false);

    /// Inherited, and multiplied along the path: the resolution factor of the images.
    void addQuality(const std::string& path, double quality);
    /// Exact: the first frame that is baked.
    void addStartFrame(const std::string& path, int startFrame);
    /// Exact: the last frame that is baked; 0 is the timeline's last. A fraction is cut.
    void addEndFrame(const std::string& path, double endFrame);
    /// Inherited: every still frame is drawn as one image.
    void addFlattenLayers(const std::string& path);
    /// Exact: a still clip stays a timeline, and the flatten option leaves its frames alone.
    void addBreakApart(const std::string& path);
    /// Inherited: images are drawn at their largest scale of use.
    void addOptimiseScale(const std::string& path, bool value = false);
    /// Inherited: the images that such a path uses are marked `angleOptimised`; their pixels are the same.
    void addOptimiseRotation(const std::string& path, bool value = true);
    /// Inherited: timelines this deep or deeper (the root is at 1) have their still frames drawn as one image.
    void addDepthLimit(const std::string& path, int limit);
    /// Exact: the child is left out.
    void addIgnore(const std::string& path);
    /// Inherited: images are cut to their visible pixels and one more on each side.
    void addTrim(const std::string& path);
    /// Exact: the baked frames move by `shift` slots, wrapping around.
    void addFrameShift(const std::string& path, int shift);
    /// Inherited: an object's opacity goes into its layer instead of its pixels.
    void addAllowAlpha(const std::string& path, bool allow);

    [[nodiscard]] double getQuality(std::string_view path) const;
    [[nodiscard]] int getStartFrame(std::string_view path) const;
    [[nodiscard]] int getEndFrame(std::string_view path) const;
    [[nodiscard]] bool getFlattenLayers(std::string_view path) const;
    [[nodiscard]] bool getBreakApart(std::string_view path) const;
    [[nodiscard]] bool getOptimiseScale(std::string_view path) const;
    [[nodiscard]] bool getOptimiseRotation(std::string_view path) const;
    [[nodiscard]] int getDepthLimit(std::string_view path) const;
    [[nodiscard]] bool getIgnore(std::string_view path) const;
    [[nodiscard]] bool getTrim(std::string_view path) const;
    [[nodiscard]] int getFrameShift(std::string_view path) const;
    [[nodiscard]] bool getAllowAlpha(std::string_view path) const;

    /// Clip units per authored unit.
    double scale;
    /// The transparent border around every image, in pixels.
    int pngEdge;

private:
    template <typename Value>
    using Table = std::map<std::string, Value, std::less<>>;

    Table<double> _quality;
    Table<int> _startFrame;
    Table<int> _endFrame;
    Table<bool> _flattenLayers;
    Table<bool> _breakApart;
    Table<bool> _optimiseScale;
    Table<bool> _optimiseRotation;
    Table<int> _depthLimit;
    Table<bool> _ignore;
    Table<bool> _trim;
    Table<int> _frameShift;
    Table<bool> _allowAlpha;
};

} // namespace com::pellbrook::flan::exporter
