#pragma once

#include "platform/core/Geometry.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {
class Bitmap;
}

namespace platform::classic {

class DisplayObject;

/// A vector drawing made by commands; later figures lie over earlier ones. Colours are 0xRRGGBB.
///
///     shape->graphics().lineStyle(4, INK).beginFill(SAND).drawRoundRect({-100, -40, 200, 80}, 16).endFill();
///
/// Where outlines of one fill overlap, they cut holes into each other. Lines have round ends and corners.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner) : _owner(owner) {}

    /// Forgets the drawing and the styles.
    Graphics& clear();
    Graphics& beginFill(std::uint32_t colour, double alpha = 1);
    Graphics& endFill();
    /// A line is never drawn thinner than one pixel. A fill under way takes the new style for its whole outline.
    Graphics& lineStyle(double thickness, std::uint32_t colour = 0, double alpha = 1);
    Graphics& noLine();

    Graphics& moveTo(Point point);
    Graphics& lineTo(Point point);
    Graphics& curveTo(Point control, Point end);
    Graphics& cubicCurveTo(Point control1, Point control2, Point end);

    Graphics& drawPolygon(std::span<const Point> corners);
    Graphics& drawRect(const Rect& rect);
    Graphics& drawRoundRect(const Rect& rect, double radius);
    Graphics& drawCircle(Point centre, double radius);

    [[nodiscard]] bool isEmpty() const { return _figures.empty(); }
    /// Includes the thickness of the lines.
    [[nodiscard]] Rect bounds() const;
    void paint(Bitmap& target, const Matrix& toPixels) const;

private:
    struct Paint {
        std::uint32_t colour;
        double alpha;
    };
    struct Line {
        Paint paint;
        double thickness;
    };
    struct Segment {
        enum class Kind { Move, Straight, Curve };
        Kind kind;
        Point end;
        Point control1{};
        Point control2{};
    };
    /// Segments that share their styles.
    struct Figure {
        std::optional<Paint> fill;
        std::optional<Line> line;
        std::vector<Segment> segments;
        Point min;
        Point max;

        void include(Point point);
    };

    Graphics& setLine(std::optional<Line> line);
    Graphics& append(const Segment& segment);

    DisplayObject& _owner;
    std::vector<Figure> _figures;
    std::optional<Paint> _fill;
    std::optional<Line> _line;
    Point _pen;
    bool _figureOpen = false;
};

} // namespace platform::classic
