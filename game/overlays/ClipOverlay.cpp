/*
 * Brings a clip and its atlas together, then drives the clip each frame. `loadClip` takes a lease,
 * has the clip read ahead and ends in `showClip`, which makes the player before `setUp` runs. From
 * then on `update` handles clicks first and renders second, until `release` drops the lot.
 */
#include "game/overlays/ClipOverlay.hpp"

#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/audio/Sfx.hpp"
#include "platform/gpu/StillSprite.hpp"

#include <cassert>

namespace com::marrowjet::haf {

void ClipOverlay::loadClip(const std::string& name, Callback setUp, const std::string& prefix) {
    _atlas.emplace(name);
    // The guard ties the callback to `_lifetime`, so an atlas that arrives after the overlay has
    // closed does not build a player.
    Callback show = _lifetime.guard([this, name, setUp = std::move(setUp), prefix] { showClip(name, setUp, prefix); });
    if (!texture::TextureManager::hasLoadedAtlas(name)) {
        _clipsAhead.read(name); // ready by the time the atlas is
        _atlas->load(std::move(show));
        return;
    }
    // A large clip takes longer than a tick to decode, so the overlay waits for a worker even with its atlas there.
    _clipsAhead.read(name, [this, show = std::move(show)] { _atlas->load(show); });
}

void ClipOverlay::showClip(const std::string& name, const Callback& setUp, const std::string& prefix) {
    _flAnPlayer = std::make_unique<flan::FlAnPlayer>(flan::clipAssetId(name), name, prefix);
    add<gpu::StillSprite>()->addChild(_flAnPlayer->graphic);
    if (setUp) {
        setUp();
    }
    render();
}

flan::FlAnPlayer& ClipOverlay::player() const {
    assert(_flAnPlayer);
    return *_flAnPlayer;
}

flan::FlAnClick& ClipOverlay::clickHandler() {
    if (!_flAnClick) {
        _flAnClick = std::make_unique<flan::FlAnClick>(player(), stage());
    }
    return *_flAnClick;
}

void ClipOverlay::addButton(std::string_view path, const Rect& area, Callback action) {
    const auto onClick = [action = std::move(action)](std::string_view) {
        playMenuClick();
        action();
    };
    clickHandler().addArea(path, onClick, area);
}

void ClipOverlay::update() {
    handleClicks();
    render();
}

void ClipOverlay::handleClicks() {
    // The cursor starts afresh each frame and is applied even when no input is taken, so a hover
    // from an earlier frame does not linger.
    flan::FlAnClick::resetCursor();
    if (_flAnClick && takesInput()) {
        _flAnClick->update();
    }
    flan::FlAnClick::applyCursor(stage());
}

void ClipOverlay::render() {
    if (_flAnPlayer) {
        _flAnPlayer->render();
    }
}

void ClipOverlay::release() {
    // The click handler was built on the player, so it goes first. `hasLoaded` is false from the
    // next line on.
    _flAnClick.reset();
    _flAnPlayer.reset();
    _atlas.reset();
}

} // namespace com::marrowjet::haf
