/*
 * Packs a map of asset bytes into one AMF3 dictionary and reads it back, with zlib as an optional
 * outer layer. The reader does not detect compression, so it needs the same flag that the writer
 * was given.
 */
#include "framework/assets/AssetCache.hpp"

#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/codec/Zlib.hpp"

namespace com::pellbrook::assets {

Bytes encodeAssetCache(const AssetCache& cache, bool compressed) {
    amf::Dictionary dictionary;
    for (const auto& [id, bytes] : cache) {
        dictionary.entries.push_back({id, bytes});
    }
    const Bytes file = amf::encode(std::move(dictionary));
    return compressed ? codec::compress(file) : file;
}

Result<AssetCache> decodeAssetCache(ByteView file, bool compressed) {
    // Unpacks, then calls itself with the flag off, so both forms share the parsing below.
    if (compressed) {
        const Result<Bytes> plain = codec::uncompress(file);
        return plain ? decodeAssetCache(*plain, false) : plain.error();
    }
    const Result<amf::Value> value = amf::decode(file);
    if (!value) {
        return value.error();
    }
    const auto* dictionary = value->as<amf::Dictionary>();
    if (dictionary == nullptr) {
        return Error{"the file holds no dictionary"};
    }
    AssetCache cache;
    for (const amf::DictionaryEntry& entry : dictionary->entries) {
        const auto* id = entry.key.as<std::string>();
        const auto* bytes = entry.value.as<Bytes>();
        // An entry of another key or value type is skipped, and the rest still load.
        if (id != nullptr && bytes != nullptr) {
            cache[*id] = *bytes;
        }
    }
    return cache;
}

} // namespace com::pellbrook::assets
