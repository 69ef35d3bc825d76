#include "game/overlays/AtlasLease.hpp"

#include "framework/texture/TextureManager.hpp"
#include "platform/core/Immortal.hpp"

#include <map>

namespace com::marrowjet::haf {
namespace {

using texture::TextureManager;

int& leasesOn(const std::string& name) {
    return platform::immortal<std::map<std::string, int>, AtlasLease>()[name];
}

void unloadIfUnleased(const std::string& name) {
    if (leasesOn(name) == 0 && TextureManager::hasLoadedAtlas(name)) {
        TextureManager::unloadAtlas(name);
    }
}

} // namespace

AtlasLease::AtlasLease(std::string name) : _name(std::move(name)) {
    ++leasesOn(_name);
}

AtlasLease::~AtlasLease() {
    --leasesOn(_name);
    unloadIfUnleased(_name);
}

void AtlasLease::load(Callback onLoaded) const {
    // A load cannot be called off, so an atlas that nobody waits for any more is unloaded when it arrives.
    TextureManager::loadAtlas(_name, [name = _name, onLoaded = std::move(onLoaded)] {
        onLoaded();
        unloadIfUnleased(name);
    });
}

} // namespace com::marrowjet::haf
