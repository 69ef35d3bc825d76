#pragma once

#include "game/screens/menus/AbstractMenuScreen.hpp"
#include "game/screens/menus/share/PhotoCast.hpp"
#include "game/screens/menus/share/PhotoScenery.hpp"

namespace com::marrowjet::haf {

/// The photo composer: the last run's dinosaurs and a speech bubble, posed in a scene and shared as a square picture.
/// It opens with a flash and a roulette of scenes.
///
/// The photo lies in the middle of the clip, which is therefore drawn into two batches: up to its "background" below
/// the photo, and the rest above.
class ShareScreen : public AbstractMenuScreen {
public:
    ShareScreen();

    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

protected:
    /// None of the four buttons follows the navigation table.
    void onClickBtn(std::string_view path) override;

private:
    void setUpPhoto();
    void interuptFlAn();
    void renderClip();
    void startWhiteFlash();

    void roulette();
    void nextRoulette();
    void cancelRoulette();
    void showBackground(int bgID);

    void switchBackground();
    void switchSpeechBubble();
    void sharePic();
    [[nodiscard]] std::optional<Bitmap> takePic();
    void moveOn();

    std::shared_ptr<gpu::QuadBatch> _flAnGraphic1;
    std::shared_ptr<gpu::Sprite> _pictureContents;
    std::shared_ptr<gpu::QuadBatch> _flAnGraphic2;
    std::shared_ptr<gpu::Image> _whiteFlash;
    /// Both live from `enterStart` to `exitFinish`.
    std::unique_ptr<PhotoScenery> _scenery;
    std::unique_ptr<PhotoCast> _cast;

    bool _isRouletting = false;
    /// The steps scheduled so far.
    int _routletteCount = 0;
    Milliseconds _rouletteTime{};
    Timer _routletteTimeout;
};

} // namespace com::marrowjet::haf
