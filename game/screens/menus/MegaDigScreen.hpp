#pragma once

#include "game/screens/menus/AbstractDigScreen.hpp"

namespace com::marrowjet::haf {

class DigSite;

/// One granted mega dig: the player picks up to three missing pieces by their silhouettes.
class MegaDigScreen : public AbstractDigScreen {
public:
    /// An `unused` dig was granted earlier and never played; it opens with a notice.
    explicit MegaDigScreen(bool unused = false);

    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void update() override;

protected:
    void onClickBtn(std::string_view path) override;

private:
    bool _unused;
};

} // namespace com::marrowjet::haf
