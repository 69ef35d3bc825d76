#pragma once

#include "game/Prelude.hpp"
#include "game/services/NoticeView.hpp"
#include "platform/gpu/Sprite.hpp"
#include "platform/services/ServiceViews.hpp"

#include <deque>

namespace com::marrowjet::haf {

/// Shows the services' pages and notices on a layer of their own, above every screen and transition.
class DesktopViews : public services::ServiceViews {
public:
    void showAchievements(const std::set<std::string>& unlockedIds, Callback onDismissed) override;
    void showLeaderboard(const std::vector<int>& scores, std::optional<int> latest, Callback onDismissed) override;
    void announceAchievement(const std::string& id) override;
    void showAdvert(bool isRewarded, Callback onWatched, Callback onClosed) override;

    /// A sentence about a saved picture, or, with another frame of the notice, about a page or a save that failed; a
    /// line break parts its lines.
    void announce(const std::string& text, int frame = NoticeView::PICTURE_FRAME);

    /// Takes everything off the display.
    void close();

private:
    struct Notice {
        int frame;
        std::string text;
    };

    gpu::Sprite& layer();
    void enqueue(Notice notice);
    void showFirstNotice();

    std::shared_ptr<gpu::Sprite> _layer;
    /// The first is the one on show.
    std::deque<Notice> _notices;
    int _advertsShown = 0;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
