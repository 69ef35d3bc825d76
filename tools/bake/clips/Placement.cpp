/*
 * Works out where a group stands and how opaque it is on a given frame, and how many texels its
 * content needs. The constructor reads one Track per attribute, and matrix() and alpha() sample
 * them by frame, counted from 1. The density methods use the peaks of the scales instead, so one
 * resolution holds for the whole timeline.
 */
#include "tools/bake/clips/Placement.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

using platform::Matrix;
using platform::Point;

constexpr double DEGREE = std::numbers::pi / 180;
constexpr double FADE_STEPS = 5;

} // namespace

Placement::Placement(const Element& group, int frames)
    : _x(group, "x", 0, frames),
      _y(group, "y", 0, frames),
      _rotation(group, "rotation", 0, frames),
      _skew(group, "skew", 0, frames),
      _scale(group, "scale", 1, frames),
      _scaleX(group, "scaleX", 1, frames),
      _scaleY(group, "scaleY", 1, frames),
      _alpha(group, "alpha", 1, frames),
      _fadeSteps(std::max(1.0, group.number("fades", FADE_STEPS))),
      _pivot(group.pair("pivot", Point{})),
      _quality(group.pair("quality", Point{1, 1})) {
    if (const std::string* on = group.find("on")) {
        try {
            limitTo(parseFrames(*on, frames), frames);
        } catch (const std::invalid_argument& error) {
            group.fail("on=\"" + *on + "\": " + error.what());
        }
    }
}

void Placement::limitTo(const std::vector<int>& present, int frames) {
    // An empty list stands for presence on all frames, so it is filled only once a limit is given.
    // The frames must lie between 1 and `frames`, as they index it directly.
    _present.assign(frames, false);
    for (const int frame : present) {
        _present[frame - 1] = true;
    }
}

Matrix Placement::matrix(int frame) const {
    const double scale = _scale.at(frame);
    // Scale, skew and rotation act around the pivot, in this order; the offset comes after them
    // and is therefore neither turned nor scaled.
    return Matrix::translation(-_pivot.x, -_pivot.y)
        .then(Matrix::scaling(scale * _scaleX.at(frame), scale * _scaleY.at(frame)))
        .then({1, 0, std::tan(_skew.at(frame) * DEGREE), 1, 0, 0})
        .then(Matrix::rotation(_rotation.at(frame) * DEGREE))
        .then(Matrix::translation(_pivot.x + _x.at(frame), _pivot.y + _y.at(frame)))
        .then(_fixed);
}

double Placement::alpha(int frame) const {
    const double exact = std::clamp(_alpha.at(frame), 0.0, 1.0);
    const double strongest = std::min(_alpha.peak(), 1.0);
    // Steps are fractions of the strongest opacity, so that the peak itself is met exactly: with a
    // peak of 0.8 and 5 steps, 0.5 becomes 3 / 5 * 0.8 = 0.48. The cap matters when the step count
    // is not whole: 2.5 steps would round the peak up to 3 / 2.5.
    return fades() && strongest > 0 ? std::min(std::round(exact / strongest * _fadeSteps) / _fadeSteps, 1.0) * strongest
                                    : exact;
}

bool Placement::isStill() const {
    // A group that is missing on some frames is not still, even if it never moves.
    return _present.empty() &&
           std::ranges::all_of(
               std::initializer_list<const Track*>{&_x, &_y, &_rotation, &_skew, &_scale, &_scaleX, &_scaleY, &_alpha},
               &Track::isConstant);
}

Point Placement::evenedIfTurned(Point outer) const {
    // A turn takes texels from one axis to the other.
    if (turns()) {
        outer.x = outer.y = std::max(outer.x, outer.y);
    }
    return outer;
}

Point Placement::densityInParent(Point outer) const {
    const Point even = evenedIfTurned(outer);
    return Point{even.x * _quality.x, even.y * _quality.y};
}

Point Placement::density(Point outer) const {
    const Point even = evenedIfTurned(outer);
    // With 2 texels per unit outside, a scale of 1.5 and a scaleX of 2, the content needs 6 across
    // and 3 down.
    return Point{even.x * _scaleX.peak() * _quality.x, even.y * _scaleY.peak() * _quality.y} * _scale.peak();
}

} // namespace bake
