#include "framework/flan/export/ClipsAhead.hpp"

#include "framework/flan/export/FlAnFormatter.hpp"
#include "platform/core/Immortal.hpp"

#include <algorithm>

namespace com::pellbrook::flan {
namespace {

struct Ready {
    const ClipsAhead* owner;
    std::string assetId;
    std::shared_ptr<FlAnClip> clip;
};

std::vector<Ready>& readyClips() {
    return platform::immortal<std::vector<Ready>, ClipsAhead>();
}

} // namespace

void ClipsAhead::read(std::string_view clipName) {
    const std::string assetId = clipAssetId(clipName);
    FlAnFormatter::readAhead(_lifetime, assetId, [this, assetId](std::shared_ptr<FlAnClip> clip) {
        readyClips().push_back({this, assetId, std::move(clip)});
    });
}

void ClipsAhead::clear() {
    _lifetime.end();
    std::erase_if(readyClips(), [this](const Ready& ready) { return ready.owner == this; });
}

std::shared_ptr<FlAnClip> ClipsAhead::take(std::string_view assetId) {
    const auto found = std::ranges::find(readyClips(), assetId, &Ready::assetId);
    if (found == readyClips().end()) {
        return nullptr;
    }
    std::shared_ptr<FlAnClip> clip = std::move(found->clip);
    readyClips().erase(found);
    return clip;
}

} // namespace com::pellbrook::flan
