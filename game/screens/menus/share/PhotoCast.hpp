#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/Prelude.hpp"
#include "platform/gpu/Sprite.hpp"

#include <array>
#include <optional>

namespace com::marrowjet::haf {

/// What the player poses in a photo: for each head slot one of the dinosaurs built on it in the last run, and the
/// clip's speech bubble. A drag moves the nearest. A tap mirrors a dinosaur, a second tap brings the next of its slot;
/// a tap on the bubble puts it away.
class PhotoCast {
public:
    /// Adds the dinosaurs to `photo`, empty for now, and listens to its touches.
    PhotoCast(flan::FlAnPlayer& player, gpu::Sprite& photo);

    /// Picks the dinosaurs and a saying, and scatters them.
    void positionRandomly();
    /// Shows the bubble with any of its sayings.
    void switchSpeechBubble();

private:
    struct Creature {
        std::shared_ptr<gpu::QuadBatch> batch;
        int layoutID = 0;
    };

    /// A touch on one of the cast.
    struct Hold {
        /// None for the bubble.
        std::optional<int> slot;
        Point startPos;
        /// From the touch to the position of what it holds.
        Point offset;
        bool isDragging = false;
    };

    void setDinoSlotID(int slot, int id);
    void placeBubble(Point position);

    void onTouchPicture(const gpu::TouchEvent& event);
    [[nodiscard]] std::optional<Hold> holdNearest(Point point) const;
    void drag(Hold& hold, Point point);
    void dragCreature(int slot, Point position);
    void tap(const Hold& hold);

    flan::FlAnPlayer& _player;
    gpu::Sprite& _photo;
    /// By head slot.
    std::array<Creature, 3> _creatures;
    Point _bubblePosition;
    std::optional<Hold> _hold;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
