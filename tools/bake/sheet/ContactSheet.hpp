#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Geometry.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// Where the game finds a clip's images.
struct ClipAddress {
    std::string clip;
    std::string atlas;
    std::string prefix;
};

/// Looks through art/clips/ for the clip. Raises an error when no atlas has it.
[[nodiscard]] ClipAddress locateClip(const std::filesystem::path& artFolder, const std::string& clip);

/// The options of `hurlafossil-bake sheet`; docs/art.md explains them.
struct SheetSettings {
    ClipAddress clip;
    std::optional<ClipAddress> over;
    std::string frames;
    std::vector<std::string> stepped;
    /// "PATH=FRAME" and "PATH=NUMBER".
    std::vector<std::string> gotos;
    std::vector<std::string> numbers;
    std::vector<std::string> hidden;
    platform::Rect area = platform::Rect::centred(720, 1280);
    /// 0 chooses.
    double scale = 0;
    int columns = 0;
    std::string backdrop = "#7C8B94";
    /// Shows the QURT textures, as a small window would.
    bool small = false;
};

/// Draws frames of a baked clip side by side, through the game's asset source, textures and player.
/// A sheet of one frame is that frame alone, without margin or caption.
[[nodiscard]] platform::Bitmap drawContactSheet(const std::filesystem::path& assetsFolder,
                                                const SheetSettings& settings);

} // namespace bake
