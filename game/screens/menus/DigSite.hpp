#pragma once

#include "game/Prelude.hpp"
#include "game/game/data/BoneData.hpp"
#include "platform/gpu/Sprite.hpp"

namespace platform::gpu {
class Image;
}

namespace com::marrowjet::haf {

/// The pictures of a mega dig's pieces: silhouettes that lie loose in the dirt, the one in the player's hand, and those
/// that have been placed. It knows nothing of slots.
class DigSite : public gpu::Sprite {
public:
    /// Lays the pieces out in a random order.
    explicit DigSite(PartList pieces);

    /// Takes the lowest loose piece within reach, if any. Does nothing while one is held.
    void pickUp(Point touch);
    /// Null when the hand is empty.
    [[nodiscard]] BoneData* heldPiece() const { return _held ? _held->data : nullptr; }

    // These four only while a piece is held.
    [[nodiscard]] Point heldPosition() const;
    void drag(Point touch);
    /// Leaves it there for good, in its true colours.
    void place(Point position);
    void sendBack();

    /// Once a frame: the loose pieces tremble.
    void jiggle();
    void fadeLoosePieces(Seconds time);

private:
    struct Piece {
        BoneData* data;
        std::shared_ptr<gpu::Image> image;
        Point start;
        Tween returning;
    };

    Piece letGo();

    std::shared_ptr<gpu::Sprite> _placedLayer = add<gpu::Sprite>();
    std::shared_ptr<gpu::Sprite> _looseLayer = add<gpu::Sprite>();
    /// In drawing order.
    std::vector<Piece> _loose;
    std::optional<Piece> _held;
    /// From the held piece to the touch.
    Point _grip;
    bool _isJiggleFrame = false;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
