/*
 * Plays achievement notices from a queue, one at a time, on a single clip. `display` adds a name
 * and starts the clip only if it was idle, and the end of each fade-out removes that name and
 * starts the next. The name on show stays in the queue until then, so a non-empty queue means that
 * a notice is running.
 */
#include "framework/apis/AchievementPopupClassic.hpp"

#include "framework/resize/ResizableStage.hpp"
#include "platform/classic/TimelineClip.hpp"

#include <array>

namespace com::pellbrook::apis {
namespace {

constexpr Seconds FADE_TIME{1};
constexpr Seconds HOLD_TIME{4};

} // namespace

AchievementPopupClassic::AchievementPopupClassic(std::shared_ptr<classic::TimelineClip> clip, Position place,
                                                 double offsetX, double offsetY)
    : graphic(std::move(clip)), position(place), offX(offsetX), offY(offsetY) {
    graphic->setAlpha(0);
    graphic->setVisible(false);
    graphic->gotoAndStop(1);
    graphic->setCacheAsBitmap(true);
}

void AchievementPopupClassic::display(std::string name) {
    _queue.push_back(std::move(name));
    if (_queue.size() == 1) {
        showNext();
    }
}

void AchievementPopupClassic::showNext() {
    graphic->setVisible(!_queue.empty());
    if (_queue.empty()) {
        return;
    }
    placeGraphic();
    graphic->setAlpha(0);
    graphic->setBlendMode(classic::BlendMode::Layer);
    graphic->gotoAndStop(_queue.front());
    Tween(_lifetime)
        .to(FADE_TIME, Ease::QuadInOut, {{graphic->alphaProperty(), 1}})
        .wait(HOLD_TIME)
        .to(FADE_TIME, Ease::QuadInOut, {{graphic->alphaProperty(), 0}})
        .onComplete([this] {
            _queue.pop_front();
            showNext();
        });
}

void AchievementPopupClassic::placeGraphic() {
    // A value outside 1 to 9 would index past the arrays below, so the clip then stays where it
    // is.
    if (position < Position::TopLeft || position > Position::BottomRight) {
        return;
    }
    const Rect& view = resize::ResizableStage::viewport;
    const std::array columns{view.x + offX, offX, view.right() - offX};
    const std::array rows{view.y + offY, offY, view.bottom() - offY};
    // MiddleRight is 6, so its cell is 5, which gives column 2 and row 1.
    const int cell = static_cast<int>(position) - 1;
    graphic->setPosition({columns[cell % 3], rows[cell / 3]});
}

} // namespace com::pellbrook::apis
