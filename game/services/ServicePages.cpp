/*
 * Fills the achievement, leaderboard and advert pages from what their constructors are given. Each
 * takes over the input first and then opens its clip, whose set-up chooses frames and visibility.
 * The first two close at a tap, while the advert closes by its cross or when its timed bar is
 * full, and only the full bar reports it as watched.
 */
#include "game/services/ServicePages.hpp"

#include "game/Achievements.hpp"
#include "game/game/GameHUD.hpp"
#include "platform/services/LocalGamesService.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

constexpr int BADGE_LOCKED = 1;
constexpr int BADGE_EARNED = 2;

constexpr int ADVERT_CARDS = 3;
constexpr int CAPTION_PLAIN = 1;
constexpr int CAPTION_REWARD = 2;
constexpr Seconds REWARDED_TIME{6};
constexpr Seconds INTERSTITIAL_TIME{4};
// In the view's own coordinates: x from 240 to 340, y from -590 to -490.
constexpr Rect ADVERT_CLOSE_AREA{240, -590, 100, 100};

} // namespace

AchievementsView::AchievementsView(std::set<std::string> unlockedIds, Callback onCloseCallback)
    : ServiceView(std::move(onCloseCallback)) {
    // Called before `open`, so the screen beneath gets no input while the clip is still loading.
    closeAtAnyTap();
    open("achievementsView", [this, ids = std::move(unlockedIds)] {
        player().setLooping(flan::FlAnPlayer::LOOPING_NONE);
        for (std::size_t i = 0; i < ACHIEVEMENTS.size(); ++i) {
            const int frame = ids.contains(ACHIEVEMENTS[i].id) ? BADGE_EARNED : BADGE_LOCKED;
            player().gotoAndStop(frame, "badge" + std::to_string(i + 1));
            // Counted during set-up, so `numEarned` is 0 until the clip has loaded.
            _numEarned += frame == BADGE_EARNED ? 1 : 0;
        }
    });
}

LeaderboardView::LeaderboardView(std::vector<int> scores, std::optional<int> latest, Callback onCloseCallback)
    : ServiceView(std::move(onCloseCallback)), _scores(std::move(scores)) {
    closeAtAnyTap();
    open("leaderboardView", [this, latest] { fill(latest); });
}

void LeaderboardView::fill(std::optional<int> latest) {
    player().setLooping(flan::FlAnPlayer::LOOPING_NONE);
    // Finds the first score equal to the latest: for 90, 70, 70 and a latest of 70 it is index 1,
    // so just one of two equal rows is marked. Without a latest nothing matches, the index is the
    // number of scores, and no filled row has it.
    const auto marked = static_cast<std::size_t>(std::find(_scores.begin(), _scores.end(), latest) - _scores.begin());
    for (std::size_t i = 0; i < services::LocalGamesService::SCORES_KEPT; ++i) {
        const std::string row = "row" + std::to_string(i + 1);
        const bool isFilled = i < _scores.size();
        // An unused row gets a 0, but its score is hidden and its empty sign shown instead.
        GameHUD::setNum(isFilled ? _scores[i] : 0, row + ".score", player());
        player().setVisible(isFilled, row + ".score");
        player().setVisible(!isFilled, row + ".empty");
        player().setVisible(isFilled && i == marked, row + ".latest");
    }
}

AdvertView::AdvertView(int serial, bool isRewarded, Callback onWatched, Callback onCloseCallback)
    : ServiceView(std::move(onCloseCallback)) {
    listenOnce(_onWatched, std::move(onWatched));
    takeOverInput([this](Point point) {
        if (ADVERT_CLOSE_AREA.contains(point)) {
            // Closing early leaves out `_onWatched`, so no reward is told.
            dismiss();
        }
    });
    open("advertView", [this, serial, isRewarded] {
        // Serials 0, 1, 2 and 3 give cards 1, 2, 3 and 1 again.
        player().gotoAndStop(1 + serial % ADVERT_CARDS, "card");
        player().gotoAndStop(isRewarded ? CAPTION_REWARD : CAPTION_PLAIN, "caption");
        player().gotoAndStop(1, "closeBtn");
        runBar(isRewarded ? REWARDED_TIME : INTERSTITIAL_TIME);
    });
}

void AdvertView::runBar(Seconds time) {
    const auto showProgress = [this] { player().setTransform(Matrix::scaling(_progress, 1), "bar"); };
    // Draws the bar at zero width at once, rather than leaving it as the clip has it until the
    // first update.
    showProgress();
    // Progress runs evenly from 0 to 1 and is the bar's horizontal scale: three seconds into a
    // rewarded advert's six, it is half as wide.
    Tween(_lifetime).to(time, Ease::Linear, {{_progress, 1}}).onUpdate(showProgress).onComplete([this] {
        dismiss({&_onWatched, &onClose});
    });
}

} // namespace com::marrowjet::haf
