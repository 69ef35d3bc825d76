#pragma once

#include "game/screens/menus/AbstractMenuScreen.hpp"

namespace com::marrowjet::haf {

/// Four switches, each saved as it is flipped; signing in and out; and the links to the maker and the credits.
class OptionsScreen : public AbstractMenuScreen {
public:
    OptionsScreen();

    void enterStart(AbstractScreen* oldScreen) override;
    void update() override;

private:
    void addOption(std::string_view path, const Rect& area);
    void onClickOption(std::string_view path);
    void signInOrOut();
    void showSignInState();
};

} // namespace com::marrowjet::haf
