/*
 * Records drawing commands as a list of figures and replays them through Cairo. The commands that
 * draw come down to append, which opens a figure at the pen with the current styles when none is
 * open, and widens that figure's box with what it adds. Starting or ending a fill closes the
 * figure, so the next segment begins another one. Both bounds and paint only read the recording.
 */
#include "platform/classic/Graphics.hpp"

#include "platform/classic/Canvas.hpp"
#include "platform/classic/DisplayObject.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::classic {
namespace {

/// How far towards the corner a cubic curve's controls lie when it stands for a quarter of a circle.
constexpr double QUARTER_CIRCLE_PULL = 0.5522847498;
/// Points of a curve that count for its bounds; at that spacing it strays by less than 0.1 % of its size.
constexpr int CURVE_SAMPLES = 32;

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

Point onCurve(Point start, Point control1, Point control2, Point end, double t) {
    const Point middle = between(control1, control2, t);
    return between(between(between(start, control1, t), middle, t), between(middle, between(control2, end, t), t), t);
}

} // namespace

void Graphics::Figure::include(Point point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
}

Graphics& Graphics::clear() {
    if (!_figures.empty()) {
        _figures.clear();
        _owner.invalidate();
    }
    _line.reset();
    _pen = {};
    // This also closes the figure; were it left open, append would reach for the last figure of an
    // empty list.
    return endFill();
}

Graphics& Graphics::beginFill(std::uint32_t colour, double alpha) {
    _fill = {colour, alpha};
    // Closed even when the colour stays the same: shapes of two fills then lie over each other,
    // where a single figure would cut holes.
    _figureOpen = false;
    return *this;
}

Graphics& Graphics::endFill() {
    _fill.reset();
    _figureOpen = false;
    return *this;
}

Graphics& Graphics::lineStyle(double thickness, std::uint32_t colour, double alpha) {
    return setLine(Line{{colour, alpha}, thickness});
}

Graphics& Graphics::noLine() {
    return setLine(std::nullopt);
}

Graphics& Graphics::setLine(std::optional<Line> line) {
    _line = line;
    // An open figure with a fill takes the style in place, which keeps its outlines together.
    // Without a fill the figure is closed, so lines already drawn keep their look.
    if (_figureOpen && _fill) {
        _figures.back().line = line;
        _owner.invalidate();
    } else {
        _figureOpen = false;
    }
    return *this;
}

Graphics& Graphics::moveTo(Point point) {
    // With no figure open the pen alone is enough, since append begins each figure with a move to
    // it. The box does not grow until something is drawn from here.
    if (_figureOpen) {
        _figures.back().segments.push_back({Segment::Kind::Move, point});
    }
    _pen = point;
    return *this;
}

Graphics& Graphics::lineTo(Point point) {
    return append({Segment::Kind::Straight, point});
}

Graphics& Graphics::curveTo(Point control, Point end) {
    // A quadratic curve equals the cubic whose controls lie two thirds of the way from each end to
    // its own control: (0, 0), (3, 3), (6, 0) gives the controls (2, 2) and (4, 2).
    return cubicCurveTo(between(_pen, control, 2.0 / 3), between(end, control, 2.0 / 3), end);
}

Graphics& Graphics::cubicCurveTo(Point control1, Point control2, Point end) {
    return append({Segment::Kind::Curve, end, control1, control2});
}

Graphics& Graphics::append(const Segment& segment) {
    if (!_figureOpen) {
        _figures.push_back({_fill, _line, {{Segment::Kind::Move, _pen}}, _pen, _pen});
        _figureOpen = true;
    }
    Figure& figure = _figures.back();
    figure.segments.push_back(segment);
    figure.include(_pen);
    figure.include(segment.end);
    if (segment.kind == Segment::Kind::Curve) {
        for (int sample = 1; sample < CURVE_SAMPLES; ++sample) {
            const double t = static_cast<double>(sample) / CURVE_SAMPLES;
            figure.include(onCurve(_pen, segment.control1, segment.control2, segment.end, t));
        }
    }
    _pen = segment.end;
    _owner.invalidate();
    return *this;
}

Graphics& Graphics::drawPolygon(std::span<const Point> corners) {
    if (!corners.empty()) {
        // Starting at the last corner closes the outline: four corners give four lines.
        moveTo(corners.back());
    }
    for (const Point corner : corners) {
        lineTo(corner);
    }
    return *this;
}

Graphics& Graphics::drawRect(const Rect& rect) {
    return drawPolygon(std::array<Point, 4>{
        {rect.topLeft(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}}});
}

Graphics& Graphics::drawRoundRect(const Rect& rect, double radius) {
    // At most half the shorter side, or neighbouring corners would overlap: 50 on a rectangle of
    // 200 by 80 becomes 40.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    // `heading` is the direction of travel into the corner, and its quarter turn the direction out
    // of it. For corner (100, -40), heading (1, 0) and radius 16 the curve runs from (84, -40) to
    // (100, -24).
    const auto roundCorner = [&](Point corner, Point heading) {
        const Point from = corner - heading * radius;
        const Point to = corner + Point{-heading.y, heading.x} * radius;
        lineTo(from);
        cubicCurveTo(between(from, corner, QUARTER_CIRCLE_PULL), between(to, corner, QUARTER_CIRCLE_PULL), to);
    };
    moveTo({rect.x + radius, rect.y});
    roundCorner({rect.right(), rect.y}, {1, 0});
    roundCorner({rect.right(), rect.bottom()}, {0, 1});
    roundCorner({rect.x, rect.bottom()}, {-1, 0});
    roundCorner(rect.topLeft(), {0, -1});
    return *this;
}

Graphics& Graphics::drawCircle(Point centre, double radius) {
    return drawRoundRect(Rect::centred(2 * radius, 2 * radius).translated(centre), radius);
}

Rect Graphics::bounds() const {
    Rect all;
    for (const Figure& figure : _figures) {
        const double margin = figure.line ? figure.line->thickness / 2 : 0;
        const Rect path = Rect::fromEdges(figure.min.x, figure.min.y, figure.max.x, figure.max.y);
        all = all.united(path.inflated(margin, margin));
    }
    return all;
}

void Graphics::paint(Bitmap& target, const Matrix& toPixels) const {
    if (isEmpty()) {
        return;
    }
    const Canvas canvas(target, toPixels);
    cairo_set_fill_rule(canvas, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    // The length of a pixel in the drawing's own units, from the mean scale of both axes: at scale
    // 2 the determinant is 4 and this is 0.5.
    const double onePixel = 1 / std::sqrt(std::abs(toPixels.determinant()));

    for (const Figure& figure : _figures) {
        // Filling keeps the path for the line to follow, so a figure without a line leaves its
        // path behind; it must not join the next one.
        cairo_new_path(canvas);
        for (const auto& [kind, end, control1, control2] : figure.segments) {
            if (kind == Segment::Kind::Move) {
                cairo_move_to(canvas, end.x, end.y);
            } else if (kind == Segment::Kind::Straight) {
                cairo_line_to(canvas, end.x, end.y);
            } else {
                cairo_curve_to(canvas, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
            }
        }
        if (figure.fill) {
            canvas.setColour(figure.fill->colour, figure.fill->alpha);
            cairo_fill_preserve(canvas);
        }
        if (figure.line) {
            canvas.setColour(figure.line->paint.colour, figure.line->paint.alpha);
            cairo_set_line_width(canvas, std::max(figure.line->thickness, onePixel));
            cairo_stroke(canvas);
        }
    }
}

} // namespace platform::classic
