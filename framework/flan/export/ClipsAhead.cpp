/*
 * Keeps decoded clips in one list shared by all `ClipsAhead` objects, where each entry names the
 * object that asked for it. `read` and `keep` start a decode, and its answer appends the clip to
 * that list. `take` then searches by asset id alone, so a clip may serve a reader that knows
 * nothing of its owner. `clear` drops what one owner still has there.
 */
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
    bool isKept = false;
};

std::vector<Ready>& readyClips() {
    return platform::immortal<std::vector<Ready>, ClipsAhead>();
}

struct Keeping {
    const ClipsAhead* owner;
    std::string assetId;

    bool operator==(const Keeping&) const = default;
};

/// Kept clips, from the moment they are asked for, so that none is read twice.
std::vector<Keeping>& keptClips() {
    return platform::immortal<std::vector<Keeping>, Ready>();
}

} // namespace

void ClipsAhead::read(std::string_view clipName) {
    read(clipName, nullptr);
}

void ClipsAhead::read(std::string_view clipName, Callback onReady) {
    const std::string assetId = clipAssetId(clipName);
    // Only a call with a callback stops at a ready clip. A plain `read` decodes another copy, so
    // two of them serve two takes.
    if (onReady && std::ranges::find(readyClips(), assetId, &Ready::assetId) != readyClips().end()) {
        onReady();
        return;
    }
    FlAnFormatter::readAhead(_lifetime, assetId,
                             [this, assetId, onReady = std::move(onReady)](std::shared_ptr<FlAnClip> clip) {
                                 if (clip) {
                                     readyClips().push_back({this, assetId, std::move(clip)});
                                 }
                                 // The clip is in the list by now, so a callback that reads it at
                                 // once finds it.
                                 if (onReady) {
                                     onReady();
                                 }
                             });
}

void ClipsAhead::keep(std::string_view clipName) {
    // The owner is part of the comparison, so two owners that keep the same clip each have an
    // entry and a decode of their own.
    const Keeping keeping{this, clipAssetId(clipName)};
    if (std::ranges::find(keptClips(), keeping) != keptClips().end()) {
        return;
    }
    // Noted before the answer comes, so a second call during the decode stops above. The note also
    // stays when the decode fails: this owner asks again only after `clear`.
    keptClips().push_back(keeping);
    FlAnFormatter::readAhead(_lifetime, keeping.assetId,
                             [this, assetId = keeping.assetId](std::shared_ptr<FlAnClip> clip) {
                                 if (clip) {
                                     readyClips().push_back({this, assetId, std::move(clip), true});
                                 }
                             });
}

void ClipsAhead::clear() {
    _lifetime.end();
    std::erase_if(readyClips(), [this](const Ready& ready) { return ready.owner == this; });
    std::erase_if(keptClips(), [this](const Keeping& keeping) { return keeping.owner == this; });
}

std::shared_ptr<FlAnClip> ClipsAhead::take(std::string_view assetId) {
    // A clip read for one use goes first, as it is of no use to anybody else.
    const auto byUse = [assetId](const Ready& ready) { return std::pair(ready.assetId != assetId, ready.isKept); };
    // Pairs compare by their first member, then the second: a one-use match is (false, false), a
    // kept match (false, true), and any other clip (true, ...). When nothing matches, the minimum
    // is some other clip, hence the second test below.
    const auto found = std::ranges::min_element(readyClips(), {}, byUse);
    if (found == readyClips().end() || found->assetId != assetId) {
        return nullptr;
    }
    if (found->isKept) {
        return found->clip;
    }
    // Moved out first, since `erase` destroys the entry and invalidates `found`.
    std::shared_ptr<FlAnClip> clip = std::move(found->clip);
    readyClips().erase(found);
    return clip;
}

} // namespace com::pellbrook::flan
