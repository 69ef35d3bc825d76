#pragma once

#include "game/game/data/DinoData.hpp"

namespace com::marrowjet::haf {

/// The museum's catalogue as it is packaged: an AMF3 array of set records, then a 32-bit float.
struct CatalogueFile {
    static constexpr const char* ASSET_ID = "museum/museumData.amf";

    /// By set id.
    std::vector<DinoData> sets;
    /// Pixels of a part's texture per outline unit.
    double boneQuality = 1;

    static void registerClasses();

    /// An error unless the file holds every set in its place, each with a head and four bones of ids of their own.
    [[nodiscard]] static Result<CatalogueFile> decode(ByteView bytes);
    [[nodiscard]] Bytes encode() const;
};

} // namespace com::marrowjet::haf
