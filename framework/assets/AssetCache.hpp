#pragma once

#include "framework/Prelude.hpp"

#include <map>
#include <string>

namespace com::pellbrook::assets {

/// The bytes of many assets, by id.
using AssetCache = std::map<std::string, Bytes, std::less<>>;

/// A cache file is one AMF3 dictionary from id to byte array, as a zlib stream if `compressed`.
[[nodiscard]] Bytes encodeAssetCache(const AssetCache& cache, bool compressed);
[[nodiscard]] Result<AssetCache> decodeAssetCache(ByteView file, bool compressed);

} // namespace com::pellbrook::assets
