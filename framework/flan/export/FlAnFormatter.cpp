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

Result<FlAnClip> readClip(std::string_view assetPath, bool compressed) {
    if (const auto ready = compressed ? ClipsAhead::take(assetPath) : nullptr) {
        return std::move(*ready);
    }
    const auto bytes = assets::AssetManager::getByteArray(std::string(assetPath));
    return bytes ? decodeClip(*bytes, compressed) : Error{"there is no such asset"};
}

std::shared_ptr<FlAnClip> shareOrReport(Result<FlAnClip> clip, std::string_view operation, std::string_view name) {
    if (!clip) {
        platform::warn(operation, "Cannot read", name, "-", clip.error().message);
        return nullptr;
    }
    return std::make_shared<FlAnClip>(*std::move(clip));
}

} // namespace

void FlAnFormatter::registerClasses() {
    registerRecordAliases();
}

std::shared_ptr<FlAnClip> FlAnFormatter::getFromAmfFile(std::string_view assetPath, bool compressed) {
    return shareOrReport(readClip(assetPath, compressed), "[FlAnFormatter.getFromAmfFile]", assetPath);
}

std::shared_ptr<FlAnClip> FlAnFormatter::requireFromAmfFile(std::string_view assetPath, bool compressed) {
    Result<FlAnClip> clip = readClip(assetPath, compressed);
    if (!clip) {
        throw std::runtime_error("Couldn't load clip " + assets::AssetManager::describe(std::string(assetPath)) + ": " +
                                 clip.error().message);
    }
    return std::make_shared<FlAnClip>(*std::move(clip));
}

std::shared_ptr<FlAnClip> FlAnFormatter::getFromAmfBytes(ByteView bytes, bool compressed) {
    return shareOrReport(decodeClip(bytes, compressed), "[FlAnFormatter.getFromAmfBytes]", "a clip");
}

void FlAnFormatter::readAhead(Lifetime& owner, std::string_view assetPath,
                              std::function<void(std::shared_ptr<FlAnClip>)> onRead) {
    auto bytes = assets::AssetManager::getByteArray(std::string(assetPath));
    if (!bytes) {
        return;
    }
    const auto answer = [onRead = std::move(onRead)](Result<FlAnClip> clip) {
        if (clip) {
            onRead(std::make_shared<FlAnClip>(*std::move(clip)));
        }
    };
    platform::Background::run(
        owner, [file = *std::move(bytes)] { return decodeClip(file, true); }, answer);
}

Bytes FlAnFormatter::getAmfFile(const FlAnClip& clip, bool compressed) {
    const Bytes bytes = amf::encode(clipToAmf(clip));
    return compressed ? codec::compress(bytes) : bytes;
}

} // namespace exporter

std::string clipAssetId(std::string_view clipName) {
    const std::string name(clipName);
    return name + "/" + name + ".amf";
}

} // namespace com::pellbrook::flan
