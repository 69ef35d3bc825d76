#pragma once

namespace com::pellbrook::maths {

/// A parabola blended with its own square: within about 0.001 of the real thing.
[[nodiscard]] double fastSine(double a);
[[nodiscard]] double fastCosine(double a);

} // namespace com::pellbrook::maths
