/*
 * Puts service pages and notices on one layer, which is made when first needed. Notices wait in a
 * queue and show one at a time, the closing of one bringing on the next, while achievement and
 * leaderboard pages slip in beneath them. `close` ends the lifetime that the callbacks hang on,
 * then empties the queue and removes the layer.
 */
#include "game/services/DesktopViews.hpp"

#include "framework/resize/ResizableStage.hpp"
#include "game/Achievements.hpp"
#include "game/services/NoticeView.hpp"
#include "game/services/ServicePages.hpp"
#include "platform/gpu/Display.hpp"

namespace com::marrowjet::haf {
namespace {

using resize::ResizableStage;

void showUnderNotices(gpu::Sprite& layer, std::shared_ptr<ServiceView> page) {
    layer.addChildAt(std::move(page), 0);
}

} // namespace

void DesktopViews::showAchievements(const std::set<std::string>& unlockedIds, Callback onDismissed) {
    showUnderNotices(layer(), std::make_shared<AchievementsView>(unlockedIds, std::move(onDismissed)));
}

void DesktopViews::showLeaderboard(const std::vector<int>& scores, std::optional<int> latest, Callback onDismissed) {
    showUnderNotices(layer(), std::make_shared<LeaderboardView>(scores, latest, std::move(onDismissed)));
}

void DesktopViews::announceAchievement(const std::string& id) {
    for (int i = 0; i < std::ssize(ACHIEVEMENTS); ++i) {
        if (id == ACHIEVEMENTS[i].id) {
            // The notice's frames count from 1, so the achievement at index 0 shows frame 1. An
            // unknown id queues nothing.
            enqueue({i + 1, {}});
        }
    }
}

void DesktopViews::showAdvert(bool isRewarded, Callback onWatched, Callback onClosed) {
    layer().add<AdvertView>(_advertsShown++, isRewarded, std::move(onWatched), std::move(onClosed));
}

void DesktopViews::announce(const std::string& text, int frame) {
    enqueue({frame, text});
}

void DesktopViews::close() {
    // Ended first, so that a notice taken off the display cannot call back and pop from a queue
    // already emptied.
    _lifetime.end();
    _notices.clear();
    if (_layer) {
        _layer->removeFromParent(true);
        _layer = nullptr;
    }
}

gpu::Sprite& DesktopViews::layer() {
    if (!_layer) {
        _layer = gpu::Display::current()->stage().add<gpu::Sprite>();
        _layer->setTouchable(false);
        const auto place = [this] {
            _layer->setPosition(ResizableStage::stageCentre);
            _layer->setScale(ResizableStage::scale);
        };
        // Placed once now, as the signal only covers later changes of size.
        place();
        ResizableStage::resize.add(_lifetime, place);
    }
    return *_layer;
}

void DesktopViews::enqueue(Notice notice) {
    _notices.push_back(std::move(notice));
    // A size of 1 means the queue was empty and nothing is on show. Otherwise the notice on show
    // will start this one when it closes.
    if (_notices.size() == 1) {
        showFirstNotice();
    }
}

void DesktopViews::showFirstNotice() {
    if (_notices.empty()) {
        return;
    }
    layer().add<NoticeView>(_notices.front().frame, _notices.front().text, _lifetime.guard([this] {
        // A notice stays in the queue while it shows. Popped any earlier, it would let `enqueue`
        // put a second one over it.
        _notices.pop_front();
        showFirstNotice();
    }));
}

} // namespace com::marrowjet::haf
