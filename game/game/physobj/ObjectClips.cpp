/*
 * Shares loaded clips among players through weak pointers, so a clip lives as long as a player
 * holds it and is read again afterwards.
 */
#include "game/game/physobj/ObjectClips.hpp"

#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"

#include <map>

namespace com::marrowjet::haf {

std::unique_ptr<flan::FlAnPlayer> makeObjectPlayer(const std::string& assetID, std::string_view prefix) {
    static std::map<std::string, std::weak_ptr<flan::FlAnClip>> clipsInUse;
    // A new asset gets an empty entry here, which locks to null just like an expired one.
    std::shared_ptr<flan::FlAnClip> clip = clipsInUse[assetID].lock();
    if (!clip) {
        clip = flan::FlAnFormatter::requireFromAmfFile(assetID);
        clipsInUse[assetID] = clip;
    }
    return std::make_unique<flan::FlAnPlayer>(std::move(clip), "objects", prefix);
}

} // namespace com::marrowjet::haf
