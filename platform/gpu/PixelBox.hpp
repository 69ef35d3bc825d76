#pragma once

#include "platform/core/Geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::gpu {

/// A rectangle of whole pixels, without its right and bottom edges. Such boxes can be cut up without cracks.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels whose centres lie in `rect`: those that GL would draw for it.
    [[nodiscard]] static PixelBox within(const Rect& rect) {
        // Like GL, ignore differences far below a pixel, so that edges that should meet do.
        constexpr double TOLERANCE = 1.0 / 512;
        const auto edge = [](double place) { return static_cast<int>(std::ceil(place - 0.5 - TOLERANCE)); };
        return {edge(rect.x), edge(rect.y), edge(rect.right()), edge(rect.bottom())};
    }

    [[nodiscard]] static PixelBox touchedBy(const Rect& rect) {
        return {static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                static_cast<int>(std::ceil(rect.right())), static_cast<int>(std::ceil(rect.bottom()))};
    }

    [[nodiscard]] bool isEmpty() const { return left >= right || top >= bottom; }
    [[nodiscard]] int area() const { return isEmpty() ? 0 : (right - left) * (bottom - top); }
    [[nodiscard]] Rect rect() const { return Rect::fromEdges(left, top, right, bottom); }

    [[nodiscard]] PixelBox intersected(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    /// What is left when a box inside this one is cut out. Some of the four may be empty.
    [[nodiscard]] std::array<PixelBox, 4> around(const PixelBox& hole) const {
        return {PixelBox{left, top, right, hole.top}, PixelBox{left, hole.top, hole.left, hole.bottom},
                PixelBox{hole.right, hole.top, right, hole.bottom}, PixelBox{left, hole.bottom, right, bottom}};
    }

    bool operator==(const PixelBox&) const = default;
};

} // namespace platform::gpu
