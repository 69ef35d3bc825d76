#pragma once

#include "game/Prelude.hpp"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace platform::amf {
class Value;
}
namespace platform::classic {
class Container;
}

namespace com::marrowjet::haf {

struct OutlineFill {
    std::uint32_t colour = 0;
    double alpha = 1;
};

struct OutlineEndFill {};

/// The line of the paths that follow; none if its thickness is 0.
struct OutlineStroke {
    double thickness = 0;
    std::uint32_t colour = 0;
};

struct OutlinePath {
    enum class Step { Move = 1, Line = 2, Curve = 3 };

    std::vector<Step> steps;
    /// One for each step; a curve takes two, its control point first.
    std::vector<Point> points;
};

/// The vector drawing of a part's shape, from which its physics body is traced.
using OutlineCommand = std::variant<OutlineFill, OutlineEndFill, OutlineStroke, OutlinePath>;
using Outline = std::vector<OutlineCommand>;

/// One filled polygon.
[[nodiscard]] Outline polygonOutline(std::vector<Point> corners);

/// By the even-odd rule. A curve counts as the lines to its control point and on to its end.
[[nodiscard]] bool outlineContains(const Outline& outline, Point point);

/// A container that holds the outline as a shape. It is for tracing, and lies far off the stage.
[[nodiscard]] std::shared_ptr<classic::Container> drawOutline(const Outline& outline);

/// The stored form: a vector with one typed object for each command.
void registerOutlineClasses();
[[nodiscard]] amf::Value outlineToValue(const Outline& outline);
[[nodiscard]] Result<Outline> outlineFromValue(const amf::Value& value);

} // namespace com::marrowjet::haf
