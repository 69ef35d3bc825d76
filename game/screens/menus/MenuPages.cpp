// The part of AbstractMenuScreen that lays pages over the menu, the rewarded video among them.

#include "framework/apis/API.hpp"
#include "game/audio/Sfx.hpp"
#include "game/overlays/BoneInfoOverlay.hpp"
#include "game/overlays/GameTipOverlay.hpp"
#include "game/overlays/HelpPageOverlay.hpp"
#include "game/overlays/IDCardOverlay.hpp"
#include "game/overlays/UnusedMegaDigsOverlay.hpp"
#include "game/overlays/VellOverlay.hpp"
#include "game/screens/earn/RewardedAdOverlay.hpp"
#include "game/screens/menus/AbstractMenuScreen.hpp"

#include <utility>

namespace com::marrowjet::haf {

using enum ModalOverlays::Kind;

void AbstractMenuScreen::openOverlay(const std::shared_ptr<AbstractOverlay>& overlay, ModalOverlays::Kind kind,
                                     Callback then) {
    // The click state is remembered for the first overlay alone. A second one on top would read
    // the false set below, and the buttons would stay dead after both had closed.
    if (_overlays.isEmpty()) {
        _wasClickEnabled = _flAnClick->soloEnabled;
    }
    _flAnClick->soloEnabled = false;
    overlay->onClose.addOnce(_lifetime, [this, &page = *overlay, then = std::move(then)] {
        closeOverlay(page);
        // Runs after the overlay has been removed, so the callback may open the next one or leave
        // the screen.
        if (then) {
            then();
        }
    });
    graphic->addChild(overlay);
    _overlays.add(overlay, kind);
    onOverlaysChanged();
}

void AbstractMenuScreen::closeOverlay(const AbstractOverlay& overlay) {
    // An overlay can be reported closed twice, by its signal and by a direct call. The second time
    // it is no longer in the list, and the click state must not be restored again.
    if (!_overlays.remove(overlay)) {
        return;
    }
    if (_overlays.isEmpty()) {
        _flAnClick->soloEnabled = _wasClickEnabled;
    }
    onOverlaysChanged();
}

void AbstractMenuScreen::showHelp(int id) {
    // A negative id stands for the screen's own help page.
    openOverlay(std::make_shared<HelpPageOverlay>(id > -1 ? id : helpID), Card, [this] { onCloseHelp(); });
}

void AbstractMenuScreen::showBoneInfo() {
    openOverlay(std::make_shared<BoneInfoOverlay>(boneInfoID, boneInfoLarge, boneInfoBone), Card);
}

void AbstractMenuScreen::showIDCard(bool dodo) {
    openOverlay(std::make_shared<IDCardOverlay>(dodo), Card);
}

void AbstractMenuScreen::showSuggestion(SuggestionOverlay::Page page, Callback onAgree) {
    const auto suggestion = std::make_shared<SuggestionOverlay>(page);
    suggestion->onAgree.addOnce(_lifetime, std::move(onAgree));
    openOverlay(suggestion, Dialog);
}

void AbstractMenuScreen::showGameTip() {
    shouldShowGameTip = false;
    withdrawButton("gameTipBtn");
    openOverlay(std::make_shared<GameTipOverlay>(), Dialog);
}

void AbstractMenuScreen::showUnusedMegaDigs() {
    openOverlay(std::make_shared<UnusedMegaDigsOverlay>(), Dialog);
}

void AbstractMenuScreen::showError(ErrorOverlay::Code code) {
    openOverlay(std::make_shared<ErrorOverlay>(code), Dialog);
}

void AbstractMenuScreen::showLoggingIn(LoggingInOverlay::Message message) {
    // The member can hold one page, so an earlier one is closed before its pointer is overwritten.
    hideLoggingIn();
    _loggingInOverlay = std::make_shared<LoggingInOverlay>(message);
    openOverlay(_loggingInOverlay, Dialog);
}

void AbstractMenuScreen::hideLoggingIn() {
    // The member is emptied before the page closes, so a call that comes back here through the
    // close signal finds nothing left to do.
    if (const auto page = std::exchange(_loggingInOverlay, nullptr)) {
        page->close();
        closeOverlay(*page); // one that has not loaded yet closes without a signal
    }
}

void AbstractMenuScreen::showPortalSignIn() {
    const auto prompt = std::make_shared<VellOverlay>();
    // Signing in and registering both lead to the same login call.
    const auto signIn = [this, &page = *prompt] {
        closeOverlay(page);
        if (apis::API::api) {
            apis::API::api->login();
        }
    };
    prompt->onSignIn.addOnce(_lifetime, signIn);
    prompt->onRegister.addOnce(_lifetime, signIn);
    openOverlay(prompt, Dialog);
}

void AbstractMenuScreen::showEarn() {
    shouldShowEarn = false;
    const auto onFailure = [this] { showError(ErrorOverlay::ERROR_AD_FAILED); };

    // These signals belong to the class rather than to one video, so handlers left from an earlier
    // attempt are dropped before new ones are added.
    RewardedAdOverlay::clearSignals();
    RewardedAdOverlay::onReward.addOnce(_lifetime, [this] { onReward(); });
    RewardedAdOverlay::onError.addOnce(_lifetime, onFailure);
    RewardedAdOverlay::onClose.addOnce(_lifetime, [this] { onEarnStep(_isAdClosed, _isRewardReceived); });
    // A video that does not start is reported directly. Clearing the signals first keeps a late
    // error from showing the message twice.
    if (!RewardedAdOverlay::showRewardedVideo()) {
        RewardedAdOverlay::clearSignals();
        onFailure();
    }
    withdrawButton("earnBtn");
}

void AbstractMenuScreen::onReward() {
    showError(ErrorOverlay::ERROR_EARNED);
    onEarnStep(_isRewardReceived, _isAdClosed);
}

// Reward and closing may come in either order, and the sound waits for both. If the video closes
// first, _isAdClosed is set; the reward then finds it, clears it and plays the sound. Both flags
// end up false, ready for the next video.
void AbstractMenuScreen::onEarnStep(bool& thisStep, bool& otherStep) {
    if (std::exchange(otherStep, false)) {
        playSfx("spendcoinbutton");
    } else {
        thisStep = true;
    }
}

} // namespace com::marrowjet::haf
