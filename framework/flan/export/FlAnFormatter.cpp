/*
 * Turns AMF bytes into checked clips and clips back into bytes. A read by path first asks
 * `ClipsAhead` for a decoded clip and goes to the asset only when there is none; `readAhead` is
 * the other half, decoding in the background and handing the clip to a callback. Errors travel as
 * `Result` values up to the public methods, which turn them into a warning and null, an exception,
 * or a null for the callback.
 */
#include "framework/flan/export/FlAnFormatter.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/flan/export/ClipsAhead.hpp"
#include "framework/flan/export/FlAnRecords.hpp"
#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/codec/Zlib.hpp"
#include "platform/core/Background.hpp"

#include <stdexcept>

namespace com::pellbrook::flan {
namespace exporter {
namespace {

// Compressed bytes are unpacked and passed through once more as plain ones. A clip that decodes
// but in which `findDefect` finds something is refused, with the defect as the message.
Result<FlAnClip> decodeClip(ByteView bytes, bool compressed) {
    if (compressed) {
        const Result<Bytes> content = codec::uncompress(bytes);
        return content ? decodeClip(*content, false) : content.error();
    }
    const Result<amf::Value> value = amf::decode(bytes);
    Result<FlAnClip> clip = value ? clipFromAmf(*value) : value.error();
    if (const auto defect = clip ? findDefect(*clip) : std::nullopt) {
        return Error{*defect};
    }
    return clip;
}

/// One that was read ahead, or else the file's.
Result<std::shared_ptr<FlAnClip>> readClip(std::string_view assetPath, bool compressed) {
    // Only compressed reads may take a ready clip, as `readAhead` decodes its files as compressed.
    // `take` compares the path as it stands, so it has to be spelled as `clipAssetId` builds it.
    if (auto ready = compressed ? ClipsAhead::take(assetPath) : nullptr) {
        return ready;
    }
    const auto bytes = assets::AssetManager::getByteArray(std::string(assetPath));
    if (!bytes) {
        return Error{"there is no such asset"};
    }
    Result<FlAnClip> clip = decodeClip(*bytes, compressed);
    if (!clip) {
        return clip.error();
    }
    return std::make_shared<FlAnClip>(*std::move(clip));
}

std::shared_ptr<FlAnClip> shareOrReport(Result<std::shared_ptr<FlAnClip>> clip, std::string_view operation,
                                        std::string_view name) {
    if (!clip) {
        platform::warn(operation, "Cannot read", name, "-", clip.error().message);
        return nullptr;
    }
    return *std::move(clip);
}

} // namespace

void FlAnFormatter::registerClasses() {
    registerRecordAliases();
}

std::shared_ptr<FlAnClip> FlAnFormatter::getFromAmfFile(std::string_view assetPath, bool compressed) {
    // A count above one means that somebody else, such as the list of ready clips, holds the same
    // object. The caller then gets a copy, so that its changes stay its own; a clip held by nobody
    // else is passed on without copying.
    auto clip = shareOrReport(readClip(assetPath, compressed), "[FlAnFormatter.getFromAmfFile]", assetPath);
    // A kept clip is shared with whoever shows it.
    return clip && clip.use_count() > 1 ? std::make_shared<FlAnClip>(*clip) : clip;
}

// Makes no copy, unlike `getFromAmfFile`: a kept clip comes back as the very object that others
// hold, and a change to it would show for all of them.
std::shared_ptr<FlAnClip> FlAnFormatter::requireFromAmfFile(std::string_view assetPath, bool compressed) {
    Result<std::shared_ptr<FlAnClip>> clip = readClip(assetPath, compressed);
    if (!clip) {
        throw std::runtime_error("Couldn't load clip " + assets::AssetManager::describe(std::string(assetPath)) + ": " +
                                 clip.error().message);
    }
    return *std::move(clip);
}

std::shared_ptr<FlAnClip> FlAnFormatter::getFromAmfBytes(ByteView bytes, bool compressed) {
    Result<FlAnClip> clip = decodeClip(bytes, compressed);
    if (!clip) {
        platform::warn("[FlAnFormatter.getFromAmfBytes]", "Cannot read", "a clip", "-", clip.error().message);
        return nullptr;
    }
    return std::make_shared<FlAnClip>(*std::move(clip));
}

void FlAnFormatter::readAhead(Lifetime& owner, std::string_view assetPath,
                              std::function<void(std::shared_ptr<FlAnClip>)> onRead) {
    // The asset is fetched here, by the caller, and the background job only decodes it.
    auto bytes = assets::AssetManager::getByteArray(std::string(assetPath));
    const auto answer = [onRead = std::move(onRead)](Result<FlAnClip> clip) {
        // The error message is dropped here, and the callback learns of a failure only by the
        // null.
        onRead(clip ? std::make_shared<FlAnClip>(*std::move(clip)) : nullptr);
    };
    platform::Background::run(
        owner,
        [file = std::move(bytes)]() -> Result<FlAnClip> {
            // A missing asset is answered like a failed decode, so `onRead` still gets its null.
            return file ? decodeClip(*file, true) : Error{"there is no such asset"};
        },
        answer);
}

// The reverse of `decodeClip`; whoever reads the bytes has to pass the same `compressed` value.
Bytes FlAnFormatter::getAmfFile(const FlAnClip& clip, bool compressed) {
    const Bytes bytes = amf::encode(clipToAmf(clip));
    return compressed ? codec::compress(bytes) : bytes;
}

} // namespace exporter

// The clip "hero" becomes "hero/hero.amf". `ClipsAhead` files its clips under this id.
std::string clipAssetId(std::string_view clipName) {
    const std::string name(clipName);
    return name + "/" + name + ".amf";
}

} // namespace com::pellbrook::flan
