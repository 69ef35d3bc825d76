/*
 * Shows two markers on a vertical track, scaled so that the larger value sits at the top. Setting
 * a value also moves both markers a little, so the setters have to be called again and again, even
 * with unchanged values, for the markers to arrive. The sideways place comes from one offset,
 * which either follows the slide in and out or the screen's edge.
 */
#include "game/game/hud/ScoreBar.hpp"

#include "game/game/GameHUD.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

constexpr double TRACK_X = -316;
constexpr double TRACK_BOTTOM = 180;
constexpr double TRACK_LENGTH = 714;
/// The markers fall into place from here.
constexpr Point MARKER_START{TRACK_X, -1000};
constexpr double MARKER_EASING = 0.1;

constexpr double HIDDEN_OFFSET = -100;
constexpr Seconds SLIDE_TIME{0.4};
/// With the screen's edge further out than this, the bar goes there and stays.
constexpr double ROOMY_EDGE = -10;

} // namespace

// With a score of 50 and a best of 200, the best stands at 180 - 714 = -534 and the score at 180 -
// 178.5 = 1.5. The length is a double and comes first, so the division is not a whole-number one.
// When neither value is above 0, the marker rests at the bottom and nothing is divided by 0.
double barMarkerY(int value, int other) {
    const int top = std::max(value, other);
    return top > 0 ? TRACK_BOTTOM - TRACK_LENGTH * value / top : TRACK_BOTTOM;
}

ScoreBar::ScoreBar(flan::FlAnPlayer& player, bool visible) : _player(player) {
    _player.setVisible(visible, "bar");
    for (const char* coin : {"bar.coin1", "bar.coin2", "bar.coin3", "bar.coin4"}) {
        _player.setOverridePosition(std::make_shared<Point>(MARKER_START), coin);
    }
    for (Marker* marker : {&_score, &_bestScore}) {
        marker->position = std::make_shared<Point>(MARKER_START);
        _player.setOverridePosition(marker->position, marker->path);
        GameHUD::setNum(marker->value, marker->path, _player);
    }
}

void ScoreBar::setScore(int score) {
    setValue(_score, score);
}

void ScoreBar::setBestScore(int bestScore) {
    setValue(_bestScore, bestScore);
}

void ScoreBar::setValue(Marker& marker, int value) {
    // The digits are set only when the value changes, but both markers move in either case,
    // because a new maximum shifts the other one's place too.
    if (marker.value != value) {
        marker.value = value;
        GameHUD::setNum(value, marker.path, _player);
    }
    moveMarker(_score, _bestScore);
    moveMarker(_bestScore, _score);
}

void ScoreBar::moveMarker(Marker& marker, const Marker& other) {
    Point& position = *marker.position;
    position.x = TRACK_X + offset();
    // Covers a tenth of the distance left: from -1000 towards 180 the first step is 118, the next
    // 106.2. The speed thus depends on how often the setters are called.
    position.y += (barMarkerY(marker.value, other.value) - position.y) * MARKER_EASING;
    // Pinning it again tells the player to redraw.
    _player.setOverridePosition(marker.position, marker.path);
}

void ScoreBar::setShown(bool shown) {
    _barTween.stop();
    // The slide runs even while the bar stands at the edge. `offset` then ignores its value, which
    // takes effect once the edge comes back in.
    _barTween = Tween(_lifetime).to(SLIDE_TIME, Ease::QuadOut, {{_slideOffset, shown ? 0 : HIDDEN_OFFSET}});
    _barTween.onUpdate([this] { applyOffset(); });
}

void ScoreBar::followEdge(double edgeOffset) {
    _helpOffsetX = edgeOffset;
    applyOffset();
}

void ScoreBar::applyOffset() {
    _player.setTransform(Matrix::translation(offset(), 0), "bar");
}

// An edge at -4 leaves the bar to the slide, and an edge at -60 gives -60 whether the bar is shown
// or hidden. Exactly -10 gives 0.
double ScoreBar::offset() const {
    if (_helpOffsetX > ROOMY_EDGE) {
        return _slideOffset;
    }
    return _helpOffsetX < ROOMY_EDGE ? _helpOffsetX : 0;
}

} // namespace com::marrowjet::haf
