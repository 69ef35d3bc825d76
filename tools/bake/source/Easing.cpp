/*
 * Looks up easing curves by name in a fixed table of plain function pointers, some computed here
 * and some passed on to the platform's own.
 */
#include "tools/bake/source/Easing.hpp"

#include "platform/core/Tween.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

using platform::Ease;

// Dips below 0 before it rises to 1: halfway it stands at about -0.09. "back" is the same curve
// turned round, so it passes 1 and reaches about 1.09 halfway.
double windUp(double t) {
    constexpr double TEN_PER_CENT_OVERSHOOT = 1.70158;
    return t * t * ((TEN_PER_CENT_OVERSHOOT + 1) * t - TEN_PER_CENT_OVERSHOOT);
}

double elastic(double t) {
    // The odd quarter of a swing makes the cosine 0 at the end, so the curve lands on 1 although
    // the decay has not quite died out.
    constexpr double SWINGS = 2.25;
    constexpr double DECAY = 5;
    return 1 - std::exp(-DECAY * t) * std::cos(2 * std::numbers::pi * SWINGS * t);
}

struct NamedEasing {
    std::string_view name;
    Easing curve;
};

constexpr std::array EASINGS{
    NamedEasing{"smooth", [](double t) { return (1 - std::cos(std::numbers::pi * t)) / 2; }},
    NamedEasing{"linear", [](double t) { return t; }},
    NamedEasing{"in", [](double t) { return platform::ease(Ease::QuadIn, t); }},
    NamedEasing{"out", [](double t) { return platform::ease(Ease::QuadOut, t); }},
    NamedEasing{"in3", [](double t) { return std::pow(t, 3); }},
    NamedEasing{"out3", [](double t) { return 1 - std::pow(1 - t, 3); }},
    NamedEasing{"back", [](double t) { return 1 - windUp(1 - t); }},
    NamedEasing{"windup", windUp},
    NamedEasing{"bounce", [](double t) { return platform::ease(Ease::BounceOut, t); }},
    NamedEasing{"elastic", elastic},
    NamedEasing{"step", [](double t) { return t < 1 ? 0.0 : 1.0; }},
};

} // namespace

Easing easingNamed(std::string_view name) {
    std::string known;
    for (const NamedEasing& easing : EASINGS) {
        if (easing.name == name) {
            return easing.curve;
        }
        // Collected during the search, the list is complete exactly when no name matched and the
        // error needs it.
        known.append(" ").append(easing.name);
    }
    throw std::invalid_argument("there is no easing \"" + std::string(name) + "\"; there are:" + known);
}

} // namespace bake
