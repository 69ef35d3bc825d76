/*
 * Queues textures by name and, once the images have come, works through the queues as a chain of
 * four batches: atlases are added, then loaded, then solos are added, then loaded, the callback of
 * one batch starting the next. The queueing calls also note which names `unload` has to give back.
 * Touch is off from construction until the entry finishes, and off again as soon as the exit
 * starts.
 */
#include "framework/screens/GpuScreen.hpp"

#include "framework/screens/ScreenManager.hpp"
#include "framework/texture/TextureManager.hpp"

#include <algorithm>

namespace com::pellbrook::screens {

using texture::TextureManager;

GpuScreen::GpuScreen() {
    graphic->setTouchable(false);
}

void GpuScreen::unload() {
    AbstractScreen::unload();
    // An atlas that was both added and loaded here stands in two lists, so it is unloaded first
    // and destroyed after; solos go the same way.
    std::for_each(_atlases.toUnload.begin(), _atlases.toUnload.end(), TextureManager::unloadAtlas);
    std::for_each(_atlases.toDestroy.begin(), _atlases.toDestroy.end(), TextureManager::destroyAtlas);
    std::for_each(_solos.toUnload.begin(), _solos.toUnload.end(), TextureManager::unloadSolo);
    std::for_each(_solos.toDestroy.begin(), _solos.toDestroy.end(), TextureManager::destroySolo);
    // With the queues empty, a later `load` can queue the same names again without doubling them.
    _atlases = {};
    _solos = {};
    _clipsAhead.clear();
}

void GpuScreen::enterFinish(AbstractScreen* /*oldScreen*/) {
    graphic->setTouchable(true);
}

void GpuScreen::exitStart(AbstractScreen* /*newScreen*/) {
    graphic->setTouchable(false);
}

void GpuScreen::addToDisplay(bool addToTop) {
    // The flag is turned round because `addToGpu` asks about the bottom: `addToTop` true becomes
    // `bottom` false.
    screenManager()->display.addToGpu(graphic, !addToTop);
}

void GpuScreen::removeFromDisplay() {
    graphic->removeFromParent();
}

void GpuScreen::addAtlasToAdd(const std::string& name, const std::string& filename, texture::Prefixes prefixes,
                              double scale, bool destroyOnUnload) {
    _atlases.toAdd.push_back({name, filename, std::move(prefixes), scale});
    if (destroyOnUnload) {
        _atlases.toDestroy.push_back(name);
    }
}

void GpuScreen::addAtlasToLoad(const std::string& name, bool unloadOnUnload) {
    _atlases.toLoad.push_back(name);
    if (unloadOnUnload) {
        _atlases.toUnload.push_back(name);
    }
}

void GpuScreen::addSoloToAdd(const std::string& name, const std::string& filename, double scale, bool destroyOnUnload) {
    _solos.toAdd.push_back({name, filename, scale});
    if (destroyOnUnload) {
        _solos.toDestroy.push_back(name);
    }
}

void GpuScreen::addSoloToLoad(const std::string& name, bool unloadOnUnload) {
    _solos.toLoad.push_back(name);
    if (unloadOnUnload) {
        _solos.toUnload.push_back(name);
    }
}

// A batch with nothing to do calls back at once.

void GpuScreen::onAssetsLoad(const assets::ImageList& loaded) {
    _assetsLoaders = loaded;
    auto requests = _atlases.toAdd;
    TextureManager::addAtlasBatch(requests, _lifetime.guard([this] { onAtlasesAdded(); }));
}

// An override of a link in this chain must call the base version or start the next batch itself;
// otherwise `finishLoading` is not reached.
void GpuScreen::onAtlasesAdded() {
    TextureManager::loadAtlasBatch(_atlases.toLoad, _lifetime.guard([this] { onAtlasesLoaded(); }));
}

void GpuScreen::onAtlasesLoaded() {
    auto requests = _solos.toAdd;
    TextureManager::addSoloBatch(requests, _lifetime.guard([this] { onSolosAdded(); }));
}

void GpuScreen::onSolosAdded() {
    TextureManager::loadSoloBatch(_solos.toLoad, _lifetime.guard([this] { onSolosLoaded(); }));
}

void GpuScreen::onSolosLoaded() {
    finishLoading();
}

} // namespace com::pellbrook::screens
