#pragma once

#include "game/Prelude.hpp"

namespace platform::gpu {
class TouchEvent;
}

namespace com::marrowjet::haf {

class MuseumBand;
struct MuseumPiece;

/// Reads the touches on the museum's band. Sideways, a touch slides the band, which coasts on after it; downwards from
/// a piece, it takes the piece along; without moving, it is a tap.
///
/// While the tutorial is pending the band stands still and only heads can be taken.
class BandGesture {
public:
    explicit BandGesture(MuseumBand& band);

    /// Once a frame.
    void coast();
    /// A suspended band takes no touches, and its click areas do not answer.
    void setSuspended(bool suspended);

    /// Null while the hand is empty.
    [[nodiscard]] const MuseumPiece* held() const { return _boneGrabbed; }
    /// The cursor for what the pointer is over; none when that is not the band.
    [[nodiscard]] std::optional<std::string_view> cursor() const;

    Signal<const MuseumPiece&> onTap;
    /// The piece is still in the drag container: the listener finds it a place.
    Signal<MuseumPiece&> onDrop;

private:
    void onTouch(const gpu::TouchEvent& event);
    void begin(Point location);
    void moveEmptyHand(Point location, double movementX);
    void movePiece(Point location) const;
    void end();
    void startSliding();
    void tryToGrab();

    MuseumBand& _band;
    Point _startPoint;
    /// Units a frame.
    double _speedX = 0;
    bool _isDragging = false;
    bool _isSliding = false;
    bool _hasPlayedSlide = false;
    bool _isHovering = false;
    bool _isOverBone = false;
    MuseumPiece* _boneGrabbed = nullptr;
    /// From the held piece's position to the touch.
    Point _grip;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
