#pragma once

#include "game/game/physobj/DinoPhysObj.hpp"
#include "platform/gpu/RenderTexture.hpp"
#include "platform/gpu/Sprite.hpp"

namespace com::marrowjet::haf {

/// A panel that slides up from behind the bench while a bone is held. It repeats the dinosaur and the bone where no
/// finger covers them, and says what the dinosaur would be worth.
class DinoPreview : public gpu::Sprite {
public:
    DinoPreview();

    void showSecondDino();
    void hideSecondDino();
    [[nodiscard]] bool isShown() const { return _showingSecondDino; }

    /// Shows these two as they are in this frame; `heldBone` may be null.
    void drawSecondDino(const DinoPhysObj& dinosaur, const BonePhysObj* heldBone);

private:
    void slideTo(double y);
    void showWorth(int worth);
    void paintSubjects();

    std::shared_ptr<gpu::RenderTexture> _secondDinoTexture;
    std::shared_ptr<gpu::Image> _secondDinoNumImage;
    std::shared_ptr<gpu::Image> _secondDinoPointsImage;
    /// What is yet to be drawn into the texture, the dinosaur first.
    std::vector<std::shared_ptr<gpu::DisplayObject>> _subjects;
    bool _showingSecondDino = false;
    Tween _slide;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
