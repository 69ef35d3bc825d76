#pragma once

#include "framework/screens/FlAnScreen.hpp"
#include "game/overlays/ErrorOverlay.hpp"
#include "game/overlays/LoggingInOverlay.hpp"
#include "game/overlays/SuggestionOverlay.hpp"
#include "game/screens/menus/ModalOverlays.hpp"

#include <span>

namespace com::marrowjet::haf {

/// An instance of a clip and the rectangle in which it answers.
struct ButtonArea {
    std::string_view name;
    Rect area;
};

/// What all menus share: the scrolling background, one navigation table for their buttons, the pages that they open
/// over themselves, the video that earns coins and the way to the scores.
///
/// A subclass calls this `enterStart` first and then adds its buttons. While any overlay opened here is up,
/// `_flAnClick` is off; it is put back as it was when the last of them closes.
class AbstractMenuScreen : public screens::FlAnScreen {
public:
    /// Which of the two extra buttons the menus show. The game screen sets one; using the button clears it.
    static inline bool shouldShowEarn = false;
    static inline bool shouldShowGameTip = false;

    void load() override;
    void unload() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;
    /// Keeps the help and service buttons at the left edge as the window changes its width.
    void onResize() override;

protected:
    explicit AbstractMenuScreen(std::string name, texture::Prefixes prefixes = {});

    // Buttons. All of them lead to `onClickBtn`.

    /// Passes over "earnBtn" and "gameTipBtn" while their flags are off.
    void addButton(std::string_view name, const Rect& area) { addButtonTo(*_flAnClick, name, area); }
    void addButtonTo(flan::FlAnClick& click, std::string_view name, const Rect& area);
    void addButtons(std::span<const ButtonArea> buttons);
    void removeButton(std::string_view name);
    void addArcheologists();
    void addHelp();
    void addAPI();
    void addEarnGameTip();
    /// The foot of the options and of the scores: play, share, the button that leads to the other of the two, and the
    /// menu; below them the earn or tip button and the archaeologists.
    void addFooter(std::string_view thirdButton);
    /// Makes "fundDigBtn" and "megaDigBtn" live, free or greyed, as the balance and the collection now stand.
    void offerDigs(flan::FlAnPlayer& player, flan::FlAnClick& click, const Rect& fundArea, const Rect& megaArea);

    /// Plays the menu click and follows the navigation table. An override calls this first.
    virtual void onClickBtn(std::string_view path);

    // Going elsewhere.

    /// Replaces this screen through the bone transition, or through its first half only.
    void goTo(const std::shared_ptr<AbstractScreen>& next, bool showIn = true);
    void gotoMuseum();
    void gotoFundDig();
    /// Grants a mega dig and goes there, after a warning when few pieces are left; not at all when none is.
    void gotoMegaDig();
    void gotoShare();

    // Overlays.

    /// Puts it on top, steps it each frame and holds `_flAnClick` off until its `onClose`, after which `then` follows.
    void openOverlay(const std::shared_ptr<AbstractOverlay>& overlay, ModalOverlays::Kind kind, Callback then = {});
    [[nodiscard]] const ModalOverlays& overlays() const { return _overlays; }
    /// One has opened or closed: the place to suspend further input for as long as `overlays()` is not empty.
    virtual void onOverlaysChanged() {}

    /// The page `helpID` unless another is named.
    void showHelp(int id = -1);
    virtual void onCloseHelp() {}
    /// The card that the three `boneInfo` fields describe.
    void showBoneInfo();
    void showSuggestion(SuggestionOverlay::Page page, Callback onAgree);
    void showUnusedMegaDigs();
    void showError(ErrorOverlay::Code code);
    void showLoggingIn(LoggingInOverlay::Message message);
    void hideLoggingIn();
    /// Signs in to the games service under the logging-in page, and reports a failure.
    void signIn();
    /// Asks the player to sign in to a web portal, for builds that have one.
    void showPortalSignIn();

    // The video that earns coins.

    void showEarn();
    /// The coins have been paid. An override calls this first.
    virtual void onReward();

    int helpID = 0;
    /// A bone id + 1.
    int boneInfoID = 1;
    bool boneInfoLarge = true;
    /// The card of a piece rather than of its set.
    bool boneInfoBone = true;

private:
    void navigate(std::string_view path);
    void gotoGame();
    void grantMegaDig();
    void showScores();
    void onLogin(bool success);
    void showGameTip();
    void showIDCard(bool dodo);
    void withdrawButton(std::string_view name);
    void placeCornerButtons();
    void closeOverlay(const AbstractOverlay& overlay);
    /// The reward and the video's end come in either order; the coins chink at the second.
    void onEarnStep(bool& thisStep, bool& otherStep);

    ModalOverlays _overlays;
    std::shared_ptr<LoggingInOverlay> _loggingInOverlay;
    bool _wasClickEnabled = true;
    std::unique_ptr<flan::FlAnPlayer> _menuBGScrollFlAnPlayer;
    /// Keeps the help and service buttons at the left edge of a widened stage.
    double _helpOffsetX = 0;
    bool _hasHelp = false;
    bool _hasAPI = false;
    bool _unloadMenu = false;
    bool _isRewardReceived = false;
    bool _isAdClosed = false;
};

} // namespace com::marrowjet::haf
