#pragma once

#include "game/screens/menus/AbstractMenuScreen.hpp"
#include "game/screens/menus/RowScroller.hpp"
#include "platform/gpu/TextField.hpp"

namespace com::marrowjet::haf {

/// A scrolling table of scores, for builds whose games service has no view of its own. No leaderboard fills it: it
/// makes up two entries, and the player's best.
class ScoresScreen : public AbstractMenuScreen {
public:
    struct Entry {
        int rank = 0;
        int score = 0;
        std::string name;
    };

    /// Writes a number into the clip of one to five places at `path` of any player.
    static void setNum(int value, std::string_view path, flan::FlAnPlayer& flAnPlayer);

    ScoresScreen();

    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void update() override;

    /// In order of rank.
    std::vector<Entry> scores;

private:
    [[nodiscard]] static std::string getRandomName();

    void showScoresFrom(int index);
    /// Slots count from 1.
    void setScore(int slot, int rank, int score);
    void placeSlots();
    void drawNames();
    void onTouch(const gpu::TouchEvent& event);

    RowScroller _scroller;
    std::array<std::string, RowScroller::NUM_SLOTS> _names;
    /// Lays out every name in turn; it is never on the display itself.
    std::shared_ptr<gpu::TextField> _textField;
};

} // namespace com::marrowjet::haf
