#pragma once

#include "framework/Prelude.hpp"
#include "framework/texture/TextureTypes.hpp"

#include <string_view>

namespace com::pellbrook::texture {

/// The registry of atlases and solo textures. An entry is first added, then loaded, and may be unloaded and loaded
/// again. Loading, unloading and destroying ignore a name that is not registered.
///
/// Callbacks may come in a later tick: wrap them in the owner's `Lifetime::guard`.
class TextureManager {
public:
    static constexpr int TEXTURE_TYPE_ATF = 1;
    static constexpr int TEXTURE_TYPE_PNG = 2;

    static constexpr int TEXTURE_SIZE_NONE = 0;
    static constexpr int TEXTURE_SIZE_FULL = 1;
    static constexpr int TEXTURE_SIZE_HALF = 2;
    static constexpr int TEXTURE_SIZE_QURT = 3;

    static constexpr Milliseconds DEFAULT_TIME_ALLOWED{10};

    /// A factor of every texture's scale; set it before adding entries.
    static inline double scale = 1;
    static inline bool useMipMaps = false;
    /// The largest size variant that may be loaded.
    static inline int maxAutoSizedTexture = TEXTURE_SIZE_NONE;
    static inline int defaultTextureType = TEXTURE_TYPE_ATF;

    /// `filename` is an asset id without size suffix and extension. An entry of the same name and filename is kept as
    /// it is; one with another filename is unloaded and replaced.
    static void addAtlas(const std::string& name, const std::string& filename, Prefixes prefixes = {},
                         double entryScale = 1);
    static void addSolo(const std::string& name, const std::string& filename, double entryScale = 1);

    [[nodiscard]] static bool hasAddedAtlas(std::string_view name);
    [[nodiscard]] static bool hasAddedSolo(std::string_view name);
    [[nodiscard]] static bool hasLoadedAtlas(std::string_view name);
    [[nodiscard]] static bool hasLoadedSolo(std::string_view name);

    /// See `TextureData::load`. A name that is not registered never calls back.
    static void loadAtlas(std::string_view name, Callback onLoadCallback = {}, bool forcedAsync = false);
    static void loadSolo(std::string_view name, Callback onLoadCallback = {}, bool forcedAsync = false);

    static void unloadAtlas(std::string_view name);
    static void unloadSolo(std::string_view name);
    /// Unloads the entry and forgets it.
    static void destroyAtlas(std::string_view name);
    static void destroySolo(std::string_view name);
    /// Destroys every atlas and solo texture, and forgets the descriptions read ahead: the registry as at launch.
    static void destroyAll();

    /// Each lookup gives null, and records the name as missing, unless the entry is loaded and has what is asked for.
    [[nodiscard]] static gpu::TexturePtr getTextureFromAtlasByName(std::string_view atlasName,
                                                                   std::string_view textureName);
    [[nodiscard]] static gpu::TexturePtr getTextureFromAtlasByPrefixID(std::string_view atlasName,
                                                                       std::string_view prefix, int id);
    [[nodiscard]] static gpu::TexturePtr getTextureFromAtlasByID(std::string_view atlasName, int id);
    [[nodiscard]] static std::shared_ptr<const TextureList> getTextureFromAtlasList(std::string_view atlasName,
                                                                                    std::string_view prefix);
    [[nodiscard]] static std::shared_ptr<const ImageList> getImageFromAtlasList(std::string_view atlasName,
                                                                                std::string_view prefix);
    [[nodiscard]] static gpu::TexturePtr getSoloTexture(std::string_view name);

    /// The batches spread their work over frames and call back once, possibly before they return. Each takes the
    /// entries out of the caller's list. An add batch works for `timeAllowed` at a time, from the tick after it is
    /// made: its atlases' descriptions, as they are then, are parsed on workers meanwhile.
    static void addAtlasBatch(std::vector<AtlasRequest>& atlases, Callback onAddCallback,
                              Milliseconds timeAllowed = DEFAULT_TIME_ALLOWED);
    static void addSoloBatch(std::vector<SoloRequest>& solos, Callback onAddCallback,
                             Milliseconds timeAllowed = DEFAULT_TIME_ALLOWED);
    /// A load batch loads one entry at a time, and passes over a name that is not registered.
    static void loadAtlasBatch(std::vector<std::string>& names, Callback onLoadCallback, bool forcedAsync = false);
    static void loadSoloBatch(std::vector<std::string>& names, Callback onLoadCallback, bool forcedAsync = false);
};

} // namespace com::pellbrook::texture
