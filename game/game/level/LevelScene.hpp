#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/game/ConstructionArea.hpp"
#include "game/game/level/DinoPreview.hpp"
#include "game/game/zones/TargetZones.hpp"

namespace com::marrowjet::haf {

/// The level's display tree. All of it is in the coordinates of the physics world.
struct LevelScene {
    explicit LevelScene(gpu::Sprite& level);

    /// Draws both players of the background.
    void renderBackground();

    /// Holds the rest, from bottom to top as listed, and above them the sparks and the loose bones.
    const std::shared_ptr<gpu::Sprite> shakeLayer;
    /// The field alone.
    flan::FlAnPlayer backgroundPlayer;
    const std::shared_ptr<TargetZones> zones;
    /// What bounds the field: the lane with the barrier at its start, and the walls with the meadow beyond them. A zone
    /// that reaches past the field passes beneath them.
    flan::FlAnPlayer edgesPlayer;
    const std::shared_ptr<gpu::Sprite> objects;
    const std::shared_ptr<gpu::Sprite> hintPages;
    const std::shared_ptr<DinoPreview> preview;
    const std::shared_ptr<ConstructionArea> bench;
    const std::shared_ptr<gpu::Sprite> dinosaurs;
};

} // namespace com::marrowjet::haf
