#pragma once

#include "game/Prelude.hpp"
#include "game/game/hud/Nudge.hpp"
#include "platform/gpu/Sprite.hpp"

#include <string_view>

namespace com::pellbrook::flan {
class FlAnClick;
class FlAnPlayer;
} // namespace com::pellbrook::flan

namespace com::marrowjet::haf {

class Banners;
class NudgeButtons;
class ScoreBar;
class WinningsInFlight;

/// What is drawn over the level during a run: counters, buttons, banners, and the points and coins that fly to the
/// counters. Its origin is the centre of the screen. It goes on while the level is paused.
class GameHUD : public gpu::Sprite {
public:
    /// Writes a number into the digit clip at `path` of any player. Anything above 9999 shows as 9999.
    static void setNum(int value, std::string_view path, flan::FlAnPlayer& player);

    /// The atlases "gameHUD" and "objects" must be loaded.
    GameHUD();
    ~GameHUD() override;

    /// Once a frame.
    void update();
    /// Stops listening to the pointer and to resizes.
    void destroy();

    // The counters, to be fed every frame.
    void setScore(int score);
    void setBestScore(int bestScore);
    void setCoins(int coins);

    [[nodiscard]] bool showingScore() const;
    void setShowingScore(bool showing);
    [[nodiscard]] bool showingCoins() const;
    void setShowingCoins(bool showing);

    [[nodiscard]] int nudges() const;
    void setNudges(int nudges);
    void addNudge();
    /// Slides the nudge buttons in or out.
    void showButtons();
    void hideButtons();
    /// Slides the score bar in or out, unless the screen has room for it beside the field.
    void showBar();
    void hideBar();

    /// Whether the quit button is offered.
    void enableMenuButton(bool enabled);
    /// Chooses the counters' backings. It is off only under the first hint page.
    void setGameMode(bool gameMode);
    void playTitle();

    /// Flies a score of 1 to 9 to the counter, and calls back with it on arrival.
    void showScore(Point from, int score, std::function<void(int)> onLanded);
    /// Flies coins to the counter one by one. Each counts into `GameData::roundCoins` on arrival.
    void getCoin(int count, Point from);
    /// Counts at once every coin that is in flight or belongs to a waiting reward. They still fly, but only for show.
    void payOutstandingCoins();

    void showRound(int round);
    /// `type` is one of `GameData`'s `REWARD_` constants. Rewards show one after another.
    void showReward(int type);
    /// Queues a banner for each amount above 0. As it shows, it adds its amount to `GameData::bonusScore` or
    /// `GameData::bonusCoins`.
    void showBonuses(int scoreMulti, int scorePlus, int coinMulti, int coinPlus);
    /// How long a further banner would have to wait for the rewards and bonuses before it.
    [[nodiscard]] Milliseconds rewardDelay() const;
    void setRewardDelay(Milliseconds delay);

    Signal<Nudge> onNudge;
    /// The player chose to leave the run.
    Signal<> onQuit;
    /// The quit panel or the help page has opened (true) or closed.
    Signal<bool> onPause;

private:
    void addMenuButtons();
    void placeCornerButtons();
    void openHelp();
    void setQuitPanelOpen(bool open);

    std::unique_ptr<flan::FlAnPlayer> _player;
    std::unique_ptr<flan::FlAnClick> _click;
    std::unique_ptr<ScoreBar> _scoreBar;
    std::unique_ptr<NudgeButtons> _nudgeButtons;
    std::unique_ptr<WinningsInFlight> _winnings;
    std::unique_ptr<Banners> _banners;

    std::optional<int> _lastScore;
    std::optional<int> _lastCoin;
    bool _offersQuit = true;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
