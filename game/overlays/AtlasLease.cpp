#include "game/overlays/AtlasLease.hpp"

#include "framework/texture/TextureManager.hpp"
#include "game/Prelude.hpp"
#include "platform/core/Immortal.hpp"

#include <map>

namespace com::marrowjet::haf {
namespace {

int& leasesOn(const std::string& name) {
    return platform::immortal<std::map<std::string, int>, AtlasLease>()[name];
}

} // namespace

AtlasLease::AtlasLease(std::string name) : _name(std::move(name)) {
    ++leasesOn(_name);
}

AtlasLease::~AtlasLease() {
    if (--leasesOn(_name) == 0) {
        texture::TextureManager::unloadAtlas(_name);
    }
}

} // namespace com::marrowjet::haf
