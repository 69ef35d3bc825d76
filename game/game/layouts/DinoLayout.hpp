#pragma once

#include "game/Prelude.hpp"
#include "game/game/layouts/BoneLayoutPosition.hpp"

#include <memory>
#include <vector>

namespace platform::gpu {
class QuadBatch;
class Sprite;
} // namespace platform::gpu

namespace com::marrowjet::haf {

/// A dinosaur as the player built it, kept so that it can be drawn again after the game.
class DinoLayout {
public:
    static constexpr double NO_LIMIT = -1;

    DinoLayout(int headID, double headX, double headY) : head{headID, headX, headY} {}

    /// The bones in order, and the head on top. `centre` puts the middle of the whole on the sprite's origin.
    /// A drawing beyond a limit is scaled down evenly to fit.
    [[nodiscard]] std::shared_ptr<gpu::Sprite> drawAsSprite(bool centre = false, double maxW = NO_LIMIT,
                                                            double maxH = NO_LIMIT) const;

    /// The same, added to what `dino` holds already or to a new batch. The batch takes the scale and keeps its place.
    std::shared_ptr<gpu::QuadBatch> drawAsQuadBatch(bool centre = false, double maxW = NO_LIMIT, double maxH = NO_LIMIT,
                                                    std::shared_ptr<gpu::QuadBatch> dino = nullptr) const;

    BoneLayoutPosition head;
    /// In the order in which they were screwed on.
    std::vector<BoneLayoutPosition> bones;
};

using DinoLayoutList = std::vector<std::shared_ptr<DinoLayout>>;

} // namespace com::marrowjet::haf
