// The player's life and its step.

#include "framework/flan/player/FlAnPlayer.hpp"

#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/core/Background.hpp"

#include <algorithm>

namespace com::pellbrook::flan {
namespace {

/// Two ticks are exactly one frame at 30 a second. Without a margin, rounding in the clock would decide each time
/// whether they exceed it, and the animation would stutter.
constexpr Milliseconds ROUNDING_MARGIN{1e-4};

void runPastEnd(FlAnPlayerTimelineState& state) {
    state.currentFrame = state.loopingType == Looping::LOOPING_NONE ? state.totalFrames : 1;
    state.isPlaying = state.loopingType == Looping::LOOPING_LOOP;
}

FlAnPlayer::FrameListener takeFrameListener(FlAnPlayerTimelineState& state) {
    auto& cues = state.frameListeners;
    const auto cue = std::ranges::find(cues, state.currentFrame, &FlAnPlayerTimelineState::FrameCue::frame);
    if (cue == cues.end()) {
        return {};
    }
    auto listener = std::move(cue->listener);
    cues.erase(cue);
    return listener;
}

} // namespace

FlAnPlayer::FlAnPlayer(std::shared_ptr<FlAnClip> flAnClip, std::string_view textureName, std::string_view prefix)
    : graphic(std::make_shared<gpu::QuadBatch>()), _clip(std::move(flAnClip)), _alive(std::make_shared<bool>()) {
    graphic->setTouchable(false);
    if (_clip) {
        for (int pathID = 0; const std::string& path : _clip->pathLibrary) {
            _pathIDLookup[path] = pathID++;
        }
        if (_clip->maxNonRef == -1) {
            _clip->maxNonRef = maxPathID(*_clip);
        }
        maxImages = _clip->timelineLibrary[_clip->root.libraryID].maxImages;
        _instances.open(*_clip);
        _instances.rebuild(resetTimelineOnSwitch);
    }
    FlAnPlayerController::addPlayer(*this);
    setImageList(textureName, prefix);
}

FlAnPlayer::FlAnPlayer(std::string_view assetId, std::string_view textureName, std::string_view prefix, bool compressed)
    : FlAnPlayer(FlAnFormatter::requireFromAmfFile(assetId, compressed), textureName, prefix) {}

FlAnPlayer::~FlAnPlayer() {
    destroy();
}

void FlAnPlayer::destroy() {
    if (!_alive) {
        return;
    }
    _alive.reset();
    FlAnPlayerController::removePlayer(*this);
    _instances.clear();
    _pathIDLookup.clear();
    _drawInterrupts.clear();
    // An atlas keeps its lists of images while it is loaded, so the last holder of one holds that of an atlas that is
    // unloaded, whose texels are freed already. What is left of its thousands of images is memory.
    platform::Background::destroyOnWorker(std::move(_images));
    platform::Background::destroyOnWorker(std::move(_clip));
    onTouch.removeAll();
    graphic->removeFromParent();
    graphic->dispose();
}

void FlAnPlayer::setImageList(std::string_view textureName, std::string_view prefix) {
    const bool isNamed = _clip && !textureName.empty() && !prefix.empty();
    _images = isNamed ? texture::TextureManager::getImageFromAtlasList(textureName, prefix) : nullptr;
    _isDisplayListDirty = true;
}

void FlAnPlayer::update(Milliseconds timeStep) {
    if (!enabled) {
        return;
    }
    // Newest first, so children come before their parents. States that a listener's goto adds wait for the next step.
    for (std::size_t i = _instances.timelines().size(); i-- > 0;) {
        FlAnPlayerTimelineState& state = *_instances.timelines()[i];
        if (!state.isPlaying) {
            continue;
        }
        state.accumulator += timeStep;
        if (state.accumulator > state.frameLength + ROUNDING_MARGIN && !advance(state)) {
            return;
        }
    }
    _instances.rebuild(resetTimelineOnSwitch);
    _instances.sweep();
}

bool FlAnPlayer::advance(FlAnPlayerTimelineState& state) {
    state.accumulator -= state.frameLength;
    _isDisplayListDirty = true;

    if (++state.currentFrame > state.totalFrames) {
        runPastEnd(state);
        if (const auto listener = state.completeListener) {
            const auto alive = token();
            (*listener)();
            if (alive.expired()) {
                return false;
            }
        }
    }
    if (const FrameListener listener = takeFrameListener(state)) {
        const auto alive = token();
        const auto clip = _clip; // holds the path, should the listener destroy the player
        listener(clip->pathLibrary[state.pathID]);
        return !alive.expired();
    }
    return true;
}

} // namespace com::pellbrook::flan
