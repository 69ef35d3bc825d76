/*
 * Slides a card in, waits for a tap, slides it out and then dismisses. Each step starts from the
 * end of the one before, through tweens tied to `_lifetime`, so disposing of the overlay midway
 * stops the chain.
 */
#include "game/overlays/IDCardOverlay.hpp"

#include "game/BuiltInPictures.hpp"
#include "platform/gpu/Image.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr Rect STAGE{-360, -640, 720, 1280};
constexpr double SHOWN_Y = STAGE.y;
// -640 + 1280 = 640, so the hidden card's top lies on the bottom edge.
constexpr double HIDDEN_Y = STAGE.y + STAGE.height;
constexpr Seconds SLIDE_TIME{0.4};

} // namespace

std::string_view IDCardOverlay::cardName(bool dodo) {
    return dodo ? "dodo" : "pickaxe";
}

IDCardOverlay::IDCardOverlay(bool dodo, Callback onCloseCallback) : AbstractOverlay(std::move(onCloseCallback)) {
    _idCard = add<gpu::Image>(gpu::Texture::fromPrepared(preparedBuiltInPicture(cardName(dodo)), {}));
    _idCard->setPosition(STAGE.x, HIDDEN_Y);

    // Touches stop here wherever the card happens to be.
    const auto shield = add<gpu::Image>(gpu::Texture::fromColour(0, STAGE.width, STAGE.height));
    shield->setPosition(STAGE.x, STAGE.y);
    shield->setAlpha(0);

    const auto slideAway = [this] { slide(HIDDEN_Y, Ease::QuadIn, [this] { dismiss(); }); };
    // The time is taken before the slide, so its 0.4 seconds count as time in view.
    slide(SHOWN_Y, Ease::QuadOut, [this, slideAway, shownAt = Clock::now()] { awaitTap(slideAway, shownAt); });
}

void IDCardOverlay::slide(double y, Ease curve, Callback then) {
    Tween(_lifetime).to(SLIDE_TIME, curve, {{_idCard->yProperty(), y}}).onComplete(std::move(then));
}

void IDCardOverlay::release() {
    _idCard->setTexture(nullptr);
}

} // namespace com::marrowjet::haf
