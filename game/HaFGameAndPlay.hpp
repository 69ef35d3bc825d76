#pragma once

#include "game/HaFGameMob.hpp"

namespace com::marrowjet::haf {

/// The root of the shipped game: its services and their identifiers, its asset folders and its texture limits.
class HaFGameAndPlay : public HaFGameMob {
public:
    /// Points `AssetManager` at the packaged assets.
    static void installAssetSource(bool devEnvironment = false);

protected:
    void init() override;
    void createAPI() override;
    void createAchievements() override;
    void setupAssets() override;
};

} // namespace com::marrowjet::haf
