#pragma once

namespace platform::gpu::shaders {

// What a program does besides sampling its texture.
constexpr unsigned TINT = 1U << 0;
constexpr unsigned STRAIGHT_ALPHA = 1U << 1;
constexpr unsigned COLOUR_MATRIX = 1U << 2;
constexpr unsigned MASK = 1U << 3;
constexpr unsigned BLUR = 1U << 4;
/// Samples nothing: the tint is the colour.
constexpr unsigned FLAT = 1U << 5;
/// One tint for every quad, given apart from the vertices.
constexpr unsigned SOLE_TINT = 1U << 6;

/// How many steps a blur reaches to either side.
constexpr int BLUR_STEPS = 3;

/// Compiles and links the GL program for a set of features; raises an error if the driver refuses it.
[[nodiscard]] unsigned buildProgram(unsigned features);

} // namespace platform::gpu::shaders
