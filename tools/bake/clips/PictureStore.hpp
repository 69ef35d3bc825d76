#pragma once

#include "tools/bake/svg/Drawing.hpp"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace bake {

/// The drawings of one atlas. Everything that shows a drawing first asks for it at the resolution that it needs;
/// afterwards each drawing is rasterised once for all those whose needs are alike.
///
/// The exporter could find the largest scale by itself, but it would give a tiny use the texels of a huge one, which
/// shimmers without mipmaps, and it could not cut pieces to whole texels so that they meet without a seam.
class PictureStore {
public:
    struct Ticket {
        std::size_t picture = 0;
        /// Texels per unit.
        platform::Point density;
    };

    struct Raster {
        /// Null when nothing shows.
        std::shared_ptr<const platform::Bitmap> texels;
        platform::Matrix texelsToUnits;
        Where source;
    };

    /// With a window, the picture is exactly that area and has hard edges; without, all that shows and a clear rim.
    [[nodiscard]] Ticket request(const std::string& markup, const std::optional<platform::Rect>& window,
                                 platform::Point density, const Where& source);

    /// Call it only when every request has been made.
    [[nodiscard]] const Raster& raster(const Ticket& ticket);

private:
    struct Picture {
        std::string markup;
        std::optional<platform::Rect> window;
        Where source;
        std::vector<platform::Point> densities;
        std::map<std::pair<double, double>, Raster> rasters;
    };

    [[nodiscard]] static Raster rasterise(const Picture& picture, platform::Point density);

    std::deque<Picture> _pictures;
    std::unordered_map<std::string, std::size_t> _indices;
};

} // namespace bake
