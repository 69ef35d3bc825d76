#pragma once

#include "game/screens/menus/AbstractMenuScreen.hpp"

namespace com::marrowjet::haf {

/// The hub between games: the latest score, the balance and the way to everything else. It may greet the player with
/// one suggestion, and it leads a new player on to the first dig.
class MenuScreen : public AbstractMenuScreen {
public:
    explicit MenuScreen(bool showInterstitial = false, bool useLoadGraphic = false);

    void enterStart(AbstractScreen* oldScreen) override;

protected:
    void onReward() override;

private:
    void showBalance();
    void introduceFirstDig();
    void remind();

    bool _showInterstitial;
};

} // namespace com::marrowjet::haf
