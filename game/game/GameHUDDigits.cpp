// Apart from the rest of the HUD, since every screen that shows a number needs it.

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/game/GameHUD.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

constexpr int LARGEST_NUMBER = 9999;

} // namespace

void GameHUD::setNum(int value, std::string_view path, flan::FlAnPlayer& player) {
    const int shown = std::clamp(value, 0, LARGEST_NUMBER);
    const auto setPlace = [&](const char* child, int worth) {
        player.gotoAndStop(shown / worth % 10 + 1, std::string(path) + child);
    };

    // Frames 1 to 3 lay out two to four places.
    player.gotoAndStop(shown < 100 ? 1 : shown < 1000 ? 2 : 3, path);
    setPlace(".units", 1);
    setPlace(".tens", 10);
    if (shown >= 100) {
        setPlace(".hundreds", 100);
    }
    if (shown >= 1000) {
        setPlace(".thousands", 1000);
    }
}

} // namespace com::marrowjet::haf
