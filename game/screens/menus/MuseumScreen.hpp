#pragma once

#include "game/screens/menus/AbstractMenuScreen.hpp"

namespace com::marrowjet::haf {

class BandGesture;
class LoadoutSlots;
class MuseumBand;
class MuseumTutorial;
struct MuseumPiece;

/// Shows the collection, and lets the player drag the pieces to play with out of it and into the slots below.
class MuseumScreen : public AbstractMenuScreen {
public:
    MuseumScreen();
    ~MuseumScreen() override;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

    /// Null while the screen loads and after it has left.
    [[nodiscard]] const MuseumBand* band() const { return _band.get(); }

protected:
    void handleClicks() override;
    void onClickBtn(std::string_view path) override;
    void onOverlaysChanged() override;
    void onCloseHelp() override;

private:
    void setUpBand();
    void setUpClip();
    /// Those that the tutorial withholds.
    void activateButtons();

    void onDrop(MuseumPiece& piece);
    void onFirstRun();
    void showCard(int boneID, bool isOfPiece);
    void celebrate(int code);

    // They exist from `enterStart` to `exitFinish`, the tutorial only on a new player's first visit.
    std::unique_ptr<MuseumBand> _band;
    std::unique_ptr<BandGesture> _gesture;
    std::unique_ptr<LoadoutSlots> _slots;
    std::unique_ptr<MuseumTutorial> _tutorial;
};

} // namespace com::marrowjet::haf
