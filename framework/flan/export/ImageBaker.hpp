#pragma once

#include "framework/flan/export/FlAnExporter.hpp"
#include "platform/classic/DisplayObject.hpp"

#include <map>
#include <unordered_map>

namespace com::pellbrook::flan::exporter {

/// The object's colour transform followed by those of its ancestors; with `fullAlpha`, less its own opacity.
[[nodiscard]] classic::ColourTransform colourUnderAncestors(const classic::DisplayObject& object, bool fullAlpha);

/// How one object is turned into pixels.
struct DrawSettings {
    classic::ColourTransform colour;
    double quality = 1;
    Point scale{1, 1};
    int pngEdge = 0;
    bool trim = false;
};

/// Draws `bounds` of the object, or all of it when they are empty. They become the area that was drawn.
[[nodiscard]] Bitmap drawArea(const classic::DisplayObject& object, Rect& bounds, const DrawSettings& settings);

/// The images of one export: finds the image for each object, learns how large it is shown, and draws it at that
/// size once, at the end.
class ImageBaker {
public:
    /// How one object stands to the image that shows it. Objects with equal pixels share an image even when their
    /// origins or their qualities differ.
    struct Use {
        int libraryID = 0;
        double quality = 1;
        /// From the image's origin to this object's, in pixels of the raw drawing.
        Point originShift;
    };

    ImageBaker(ImageLibrary& library, const FlAnExportOptions& options);

    /// None when the object's bounds are empty. The object must live until `finish`.
    [[nodiscard]] std::optional<Use> add(classic::DisplayObject& object, std::string_view path);

    /// Notes that the image is shown through this matrix.
    void showAt(int libraryID, const Matrix& matrix);

    /// Makes the final drawings. It moves flattened timelines to other frames.
    void finish();

    /// Gives the layer the pivot and the scale that fit the final drawing.
    void fit(FlAnLayer& layer, const Use& use) const;

private:
    /// All it takes to draw an image again, after its object has moved on to other frames.
    struct Source {
        classic::DisplayObject* object;
        int frame;
        classic::Filters filters;
        DrawSettings settings;
        /// In pixels of the raw drawing.
        Point origin;
    };

    [[nodiscard]] std::optional<Use> drawAndFile(classic::DisplayObject& object, const DrawSettings& settings);
    void finish(FlAnImage& image, const Source& source) const;

    ImageLibrary& _library;
    const FlAnExportOptions& _options;
    std::map<int, Source> _sources;
    std::map<std::pair<int, int>, std::vector<int>> _imagesBySize;
    std::unordered_map<std::string, std::optional<Use>> _usesByLook;
};

} // namespace com::pellbrook::flan::exporter
