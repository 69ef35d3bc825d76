#include "framework/maths/FastSine.hpp"

#include <cmath>

namespace com::pellbrook::maths {

namespace {

constexpr double HALF_TURN = 3.14159265;
constexpr double TURN = 6.28318531;

/// Into [-π, π].
double wrapped(double a) {
    // Further out, wrapping turn by turn would be slow or endless.
    constexpr double WRAP_LIMIT = 1e4;
    if (!(std::abs(a) < WRAP_LIMIT)) {
        a = std::fmod(a, TURN);
    }
    while (a < -HALF_TURN) {
        a += TURN;
    }
    while (a > HALF_TURN) {
        a -= TURN;
    }
    return a;
}

} // namespace

double fastSine(double a) {
    constexpr double LINEAR = 1.27323954;
    constexpr double QUADRATIC = 0.405284735;
    constexpr double BLEND = 0.225;
    a = wrapped(a);
    const double estimate = LINEAR * a - QUADRATIC * a * std::abs(a);
    return BLEND * (estimate * std::abs(estimate) - estimate) + estimate;
}

double fastCosine(double a) {
    constexpr double QUARTER_TURN = 1.57079632;
    // Wrapped first, or a large angle would lose the quarter turn in its rounding.
    return fastSine(wrapped(a) + QUARTER_TURN);
}

} // namespace com::pellbrook::maths
