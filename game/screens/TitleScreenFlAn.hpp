#pragma once

#include "framework/screens/FlAnScreen.hpp"
#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

class ErrorOverlay;
class LoggingInOverlay;

/// The first screen. It registers the atlases of the whole game, signs the player in behind a wait page, and at the
/// first tap after that starts a run, or the mega dig that was left unplayed. F6 wipes the save and quits.
class TitleScreenFlAn : public screens::FlAnScreen {
public:
    TitleScreenFlAn();

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void update() override;

private:
    void addVersionText();
    void onLogin(bool succeeded);
    void onTap();
    static void onPressF6();

    std::shared_ptr<ErrorOverlay> _errorOverlay;
    std::shared_ptr<LoggingInOverlay> _loggingInOverlay;
    bool _loginFinished = false;
    /// For the key and the tap, which count only until the screen starts to leave.
    Lifetime _input;
};

} // namespace com::marrowjet::haf
