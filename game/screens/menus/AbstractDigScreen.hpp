#pragma once

#include "game/screens/menus/AbstractMenuScreen.hpp"

namespace com::marrowjet::haf {

struct BoneData;

/// What the two digs share: the panel of buttons that slides in at the end, the plate that describes a find, and the
/// celebrations. The panel has a click handler of its own, which is off until the dig turns it on.
class AbstractDigScreen : public AbstractMenuScreen {
public:
    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;

protected:
    using AbstractMenuScreen::AbstractMenuScreen;

    void handleClicks() override;

    void addDigButton(std::string_view name, const Rect& area);
    /// Brings the panel's two digs up to date with the balance and the collection.
    void refreshDigButtons();
    /// Both handlers: the screen's and the panel's.
    void setClicksEnabled(bool isEnabled);

    /// Shows the piece on the plate, and makes it the one whose card opens.
    void describe(const BoneData& piece);

    /// The set's display, with its new pieces dropping in.
    void showMuseumBlock(int dinoID, Callback then);
    /// A page for each of the codes; `then` follows at once when there are none.
    void celebrate(const std::vector<int>& codes, Callback then);

    std::unique_ptr<flan::FlAnPlayer> _buttonsFlAnPlayer;
    std::unique_ptr<flan::FlAnClick> _buttonsFlAnClick;
};

} // namespace com::marrowjet::haf
