#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace platform::gpu {
class ColourMatrixFilter;
}

namespace com::marrowjet::haf {

struct BoneData;
struct DinoData;

/// One set's case over a dark veil, with the pieces just found dropping into it. Any tap closes it, as the prompt
/// beneath the case says.
class MuseumBlockOverlay : public ClipOverlay {
public:
    /// The museum's atlas must be loaded.
    explicit MuseumBlockOverlay(int dinoID, Callback onCloseCallback = {});

    void update() override;

protected:
    void release() override;

private:
    void addPiece(const BoneData& part);
    void jolt();
    void stepSpring();
    void stepFlash();

    const DinoData& _dino;
    const std::shared_ptr<gpu::ColourMatrixFilter> _flash;
    std::unique_ptr<flan::FlAnPlayer> _tapHint;
    double _speedY = 0;
    double _whiteness = 0;
};

} // namespace com::marrowjet::haf
