#pragma once

#include "framework/flan/data/FlAnClip.hpp"

#include <memory>
#include <string_view>

namespace com::pellbrook::flan {
namespace exporter {

/// Reads and writes clip files: one AMF3 value in one zlib stream.
///
/// A file that is missing, damaged or breaks a rule of the format yields a null clip and a diagnostic line.
class FlAnFormatter {
public:
    FlAnFormatter() = delete;

    /// Registers the records' serialisation aliases. Calling it again changes nothing.
    static void registerClasses();

    /// Every read yields a clip of its own.
    [[nodiscard]] static std::shared_ptr<FlAnClip> getFromAmfFile(std::string_view assetPath, bool compressed = true);
    /// Raises an error that names the file instead of yielding null. For a clip that something is about to show:
    /// without it the player would face an invisible page, or wait for a frame that never comes. A clip that
    /// `ClipsAhead` keeps is not copied.
    [[nodiscard]] static std::shared_ptr<FlAnClip> requireFromAmfFile(std::string_view assetPath,
                                                                      bool compressed = true);
    [[nodiscard]] static std::shared_ptr<FlAnClip> getFromAmfBytes(ByteView bytes, bool compressed = true);
    /// Reads a compressed file on a worker, and calls back in a later tick, with null when it cannot be read.
    static void readAhead(Lifetime& owner, std::string_view assetPath,
                          std::function<void(std::shared_ptr<FlAnClip>)> onRead);
    [[nodiscard]] static Bytes getAmfFile(const FlAnClip& clip, bool compressed = true);
};

} // namespace exporter

using exporter::FlAnFormatter;

/// The asset id of a clip's file: "museum" gives "museum/museum.amf".
[[nodiscard]] std::string clipAssetId(std::string_view clipName);

} // namespace com::pellbrook::flan
