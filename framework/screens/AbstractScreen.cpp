/*
 * Takes a screen from loading to leaving. `load` shows the loading clip and requests the listed
 * assets; the answer is kept in `_assetsLoaders` and goes on through `finishLoading` to
 * `reportLoaded`, which calls `onLoadCallback`. The getters make clips and bitmaps from the kept
 * assets until `unload` drops them. The private steps at the end tie the hooks to the running flag
 * and to the manager.
 */
#include "framework/screens/AbstractScreen.hpp"

#include "framework/screens/ScreenManager.hpp"
#include "platform/classic/BitmapObject.hpp"
#include "platform/classic/TimelineClip.hpp"

namespace com::pellbrook::screens {

void AbstractScreen::load() {
    // Set before anything can answer. With no assets to load, `onAssetsLoad` is called inside this
    // function, and the callback may have run before it returns.
    _isLoadingAtOnce = true;
    showLoadGraphic();
    if (_assetsToLoad.empty()) {
        onAssetsLoad({});
    } else {
        _screenManager->loadAssetList(
            _assetsToLoad, _lifetime.guard([this](const assets::ImageList& loaded) { onAssetsLoad(loaded); }));
    }
    _isLoadingAtOnce = false;
}

// The list of wanted assets is cleared as well, so it has to be filled again before another
// `load`.
void AbstractScreen::unload() {
    _movies.clear();
    _assetsLoaders.clear();
    _assetsToLoad.clear();
}

void AbstractScreen::showLoadGraphic() {
    if (loadGraphicClass) {
        loadGraphicClassic = loadGraphicClass();
        _screenManager->display.addToClassic(loadGraphicClassic);
    }
}

void AbstractScreen::hideLoadGraphic() {
    if (loadGraphicClassic) {
        loadGraphicClassic->removeFromParent();
        loadGraphicClassic = nullptr;
    }
}

void AbstractScreen::onAssetsLoad(const assets::ImageList& loaded) {
    _assetsLoaders = loaded;
    finishLoading();
}

void AbstractScreen::finishLoading() {
    if (!_isLoadingAtOnce) {
        // This is the answer to a worker, in a tick that has uploaded or unpacked what came back; building the
        // screen in it as well would make it twice as long.
        _lifetime.after(Milliseconds{0}, [this] { reportLoaded(); });
        return;
    }
    reportLoaded();
}

void AbstractScreen::reportLoaded() {
    hideLoadGraphic();
    // Calls a copy, which stays alive even if the callback replaces or clears `onLoadCallback`
    // while it runs.
    if (const Callback callback = onLoadCallback) {
        callback();
    }
}

std::shared_ptr<classic::TimelineClip> AbstractScreen::getLoadedMovie(const std::string& name, bool topLevel) {
    const auto found = _assetsLoaders.find(name);
    if (found == _assetsLoaders.end() || !found->second || found->second->definitions.empty()) {
        return nullptr;
    }
    // Inserts an entry only after the asset has been found to have pictures. The movie is built
    // once and then shared, so later calls return the same clips, not fresh copies.
    auto& movie = _movies[name];
    if (!movie) {
        movie = std::make_shared<classic::TimelineClip>();
        for (const auto& [pictureName, picture] : found->second->definitions) {
            const auto clip = movie->add<classic::TimelineClip>();
            clip->setName(pictureName);
            clip->add<classic::BitmapObject>(picture);
        }
    }
    if (topLevel) {
        return movie;
    }
    // Once a caller has taken the first clip out of the movie, the next call gives the one behind
    // it, and null when none is left.
    return movie->numChildren() > 0 ? std::dynamic_pointer_cast<classic::TimelineClip>(movie->childAt(0)) : nullptr;
}

void AbstractScreen::returnLoadedMovie(const std::string& name, const std::shared_ptr<classic::TimelineClip>& clip) {
    const auto found = _movies.find(name);
    if (found == _movies.end()) {
        // After `unload` the movie is no longer known, and the clip stays where it is.
        return;
    }
    if (clip == found->second) {
        clip->removeFromParent();
    } else {
        // Index 0 is where `getLoadedMovie` takes from, so this clip is the next to be handed out.
        found->second->addChildAt(clip, 0);
    }
}

std::shared_ptr<classic::BitmapObject> AbstractScreen::getLoadedBitmap(const std::string& name) const {
    const auto pixels = getLoadedBitmapData(name);
    return pixels ? std::make_shared<classic::BitmapObject>(pixels) : nullptr;
}

std::shared_ptr<const Bitmap> AbstractScreen::getLoadedBitmapData(const std::string& name) const {
    const auto found = _assetsLoaders.find(name);
    if (found == _assetsLoaders.end() || !found->second) {
        return nullptr;
    }
    // Points at the bitmap but shares ownership of the whole loaded image, so the pixels outlive
    // `unload` for as long as the caller holds them.
    return {found->second, &found->second->bitmap};
}

void AbstractScreen::startRunning(AbstractScreen* oldScreen) {
    enterFinish(oldScreen);
    _isRunning = true;
}

void AbstractScreen::stopRunning(AbstractScreen* newScreen) {
    exitStart(newScreen);
    _isRunning = false;
}

// The order matters to overrides: `exitFinish` still has the assets and the manager, `unload`
// still has the manager, and `detach` takes that away last.
void AbstractScreen::leave(AbstractScreen* newScreen, bool unloads) {
    removeFromDisplay();
    exitFinish(newScreen);
    if (unloads) {
        unload();
    }
    detach();
}

void AbstractScreen::detach() {
    _screenManager = nullptr;
    _lifetime.end();
}

} // namespace com::pellbrook::screens
