#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace platform::gpu {
class Image;
}

namespace com::marrowjet::haf {

/// The information card of a piece, or of the set that it belongs to. A tap anywhere closes it.
class BoneInfoOverlay : public ClipOverlay {
public:
    /// `frame` is a bone id + 1. A small card leaves the museum's slots in view; a large one dims the whole stage.
    /// With `isBone` the card is the piece's own and shows its picture; without, it is the set's.
    BoneInfoOverlay(int frame, bool large, bool isBone, Callback onCloseCallback = {});

    void update() override;

private:
    void hangPicture(int boneID);

    std::shared_ptr<gpu::Image> _boneImage;
    /// The picture's swing, in radians and radians per frame.
    double _angle = 0;
    double _angleVel = 0.01;
};

} // namespace com::marrowjet::haf
