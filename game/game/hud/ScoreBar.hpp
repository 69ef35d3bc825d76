#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

/// Where on the bar a value's marker belongs: the larger of score and best is at the top, 0 at the bottom.
[[nodiscard]] double barMarkerY(int value, int other);

/// The HUD's gauge of the score against the best score.
class ScoreBar {
public:
    ScoreBar(flan::FlAnPlayer& player, bool visible);

    /// Each call also eases both markers a step towards their places.
    void setScore(int score);
    void setBestScore(int bestScore);

    /// Slides off the field or back, unless the bar stands beside it.
    void setShown(bool shown);
    /// `edgeOffset` is how far the screen's left edge lies from the designed one.
    void followEdge(double edgeOffset);

private:
    struct Marker {
        const char* path;
        int value = 1;
        std::shared_ptr<Point> position;
    };

    void setValue(Marker& marker, int value);
    void moveMarker(Marker& marker, const Marker& other);
    void applyOffset();
    [[nodiscard]] double offset() const;

    flan::FlAnPlayer& _player;
    Marker _score{"bar.barScore"};
    Marker _bestScore{"bar.bestScore"};
    double _helpOffsetX = 0;
    double _slideOffset = 0;
    Tween _barTween;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
