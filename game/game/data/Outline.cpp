/*
 * Converts a part's vector drawing between the Outline command list, the typed objects it is
 * stored as, and a shape that can be traced. Writing picks a toObject overload for each command
 * with std::visit. Reading recognises a command by its type alias and checks a path's coordinates
 * and point count first, so a path that was read holds just as many points as Drawer takes from
 * it. Both directions share the type handles in one Classes object.
 */
#include "game/game/data/Outline.hpp"

#include "platform/amf/Value.hpp"
#include "platform/classic/Container.hpp"

#include <algorithm>
#include <cmath>

namespace com::marrowjet::haf {

namespace {

using Step = OutlinePath::Step;

constexpr std::string_view COMMAND_ALIAS = "platform.classic.GraphicsData";
/// Tracing draws an outline into a bitmap, so a damaged file must not be able to make one huge.
constexpr double MAX_EXTENT = 2000;
constexpr Point DRAWING_POSITION{1000, 1000};

// The names given here fix the order of the values in the toObject overloads below: a fill lists
// its colour and then its alpha. Changing one side alone would store values under the wrong names.
struct Classes {
    amf::TraitsHandle fill = amf::registerClassAlias("platform.classic.GraphicsSolidFill", {"colour", "alpha"});
    amf::TraitsHandle endFill = amf::registerClassAlias("platform.classic.GraphicsEndFill");
    amf::TraitsHandle stroke = amf::registerClassAlias("platform.classic.GraphicsStroke", {"thickness", "colour"});
    amf::TraitsHandle path = amf::registerClassAlias("platform.classic.GraphicsPath", {"commands", "data"});
};

const Classes& classes() {
    // Registered on the first call and kept for the whole run, so later calls hand out the same
    // handles.
    static const Classes registered;
    return registered;
}

// Replays commands on one Graphics, whose fill and line settings carry over from one command to
// the next. The order of the commands therefore matters.
struct Drawer {
    classic::Graphics& graphics;

    void operator()(const OutlineFill& fill) const { graphics.beginFill(fill.colour, fill.alpha); }
    void operator()(const OutlineEndFill& /*end*/) const { graphics.endFill(); }

    void operator()(const OutlineStroke& stroke) const {
        if (stroke.thickness > 0) {
            graphics.lineStyle(stroke.thickness, stroke.colour);
        } else {
            graphics.noLine();
        }
    }

    void operator()(const OutlinePath& path) const {
        std::size_t next = 0;
        for (const Step step : path.steps) {
            // The steps alone decide how many points are used: Move, Curve, Line takes 1 + 2 + 1 =
            // 4. With too few points, at() throws instead of reading past the end.
            const Point point = path.points.at(next++);
            if (step == Step::Move) {
                graphics.moveTo(point);
            } else if (step == Step::Line) {
                graphics.lineTo(point);
            } else {
                graphics.curveTo(point, path.points.at(next++));
            }
        }
    }
};

amf::Object toObject(const OutlineFill& fill) {
    return {classes().fill, {static_cast<int>(fill.colour), fill.alpha}};
}

amf::Object toObject(const OutlineEndFill& /*end*/) {
    return {classes().endFill};
}

amf::Object toObject(const OutlineStroke& stroke) {
    return {classes().stroke, {stroke.thickness, static_cast<int>(stroke.colour)}};
}

amf::Object toObject(const OutlinePath& path) {
    amf::IntVector commands;
    for (const Step step : path.steps) {
        commands.items.push_back(static_cast<int>(step));
    }
    amf::DoubleVector data;
    for (const Point point : path.points) {
        // Points are flattened to x, y pairs: (1, 2) and (3, 4) become 1, 2, 3, 4.
        data.items.insert(data.items.end(), {point.x, point.y});
    }
    return {classes().path, {std::move(commands), std::move(data)}};
}

bool isInRange(double length) {
    // The comparison is false for NaN, so a coordinate or thickness that is not a number is
    // refused along with the huge ones.
    return std::abs(length) <= MAX_EXTENT;
}

std::optional<OutlineCommand> pathFromValue(const amf::Value& value) {
    const auto* commands = value["commands"].as<amf::IntVector>();
    const auto* data = value["data"].as<amf::DoubleVector>();
    if (commands == nullptr || data == nullptr || !std::ranges::all_of(data->items, isInRange)) {
        return std::nullopt;
    }
    OutlinePath path;
    std::size_t pointsNeeded = 0;
    for (const int command : commands->items) {
        // Step's underlying type is int, so the cast is defined for a number that names no step,
        // and the range check can follow it.
        const auto step = static_cast<Step>(command);
        if (step < Step::Move || step > Step::Curve) {
            return std::nullopt;
        }
        path.steps.push_back(step);
        pointsNeeded += step == Step::Curve ? 2 : 1;
    }
    // Every point takes two numbers. Move, Line, Curve needs 1 + 1 + 2 = 4 points and so exactly 8
    // numbers; 7 or 9 refuse the path. The loop below relies on this when it reads index + 1.
    if (data->items.size() != 2 * pointsNeeded) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < data->items.size(); index += 2) {
        path.points.push_back({data->items[index], data->items[index + 1]});
    }
    return path;
}

std::optional<OutlineCommand> commandFromValue(const amf::Value& value) {
    const auto is = [&value](const amf::TraitsHandle& traits) { return value.objectOf(traits->alias) != nullptr; };
    // Both values are read before the type is known. An object without them gives 0, which does no
    // harm because only the matching branch uses them.
    const auto colour = static_cast<std::uint32_t>(value["colour"].integer().value_or(0));
    const double thickness = value["thickness"].number().value_or(0);
    if (is(classes().fill)) {
        return OutlineFill{colour, value["alpha"].number().value_or(1)};
    }
    if (is(classes().endFill)) {
        return OutlineEndFill{};
    }
    // A stroke that is too thick falls through to the last line, where it is no path either, and
    // is refused like an unknown type.
    if (is(classes().stroke) && isInRange(thickness)) {
        return OutlineStroke{thickness, colour};
    }
    return is(classes().path) ? pathFromValue(value) : std::nullopt;
}

} // namespace

Outline polygonOutline(std::vector<Point> corners) {
    std::vector<Step> steps(corners.size(), Step::Line);
    // Needs at least one corner: at(0) throws for an empty list.
    steps.at(0) = Step::Move;
    return {OutlineFill{}, OutlinePath{std::move(steps), std::move(corners)}, OutlineEndFill{}};
}

bool outlineContains(const Outline& outline, Point point) {
    bool isInside = false;
    for (const OutlineCommand& command : outline) {
        const auto* const path = std::get_if<OutlinePath>(&command);
        for (std::size_t i = 0; path && i < path->points.size(); ++i) {
            // Moves the tested point to the origin, so the ray runs along the positive x axis. For
            // the square (0,0), (2,0), (2,2), (0,2) and the point (1,1), only the edge from (1,-1)
            // to (1,1) crosses it, and one crossing means inside.
            const Point from = path->points[i] - point;
            // The remainder joins the last point to the first, which closes the path. The flag is
            // carried across paths, so a path within another cuts a hole.
            const Point to = path->points[(i + 1) % path->points.size()] - point;
            // Whether the edge crosses the ray that leaves the point to the right.
            isInside ^= (from.y > 0) != (to.y > 0) && (from.cross(to) > 0) == (to.y > 0);
        }
    }
    return isInside;
}

std::shared_ptr<classic::Container> drawOutline(const Outline& outline) {
    auto drawing = std::make_shared<classic::Container>();
    drawing->setPosition(DRAWING_POSITION);
    const Drawer drawer{drawing->add<classic::Shape>()->graphics()};
    for (const OutlineCommand& command : outline) {
        std::visit(drawer, command);
    }
    return drawing;
}

void registerOutlineClasses() {
    amf::registerClassAlias(COMMAND_ALIAS);
    classes();
}

amf::Value outlineToValue(const Outline& outline) {
    amf::ObjectVector commands{std::string(COMMAND_ALIAS)};
    for (const OutlineCommand& command : outline) {
        commands.items.emplace_back(std::visit([](const auto& held) { return toObject(held); }, command));
    }
    return commands;
}

Result<Outline> outlineFromValue(const amf::Value& value) {
    Outline outline;
    for (const amf::Value& item : value.items()) {
        std::optional<OutlineCommand> command = commandFromValue(item);
        // One bad command refuses the whole outline, so no partly read shape is returned.
        if (!command) {
            return Error{"an outline is damaged"};
        }
        outline.push_back(std::move(*command));
    }
    return outline;
}

} // namespace com::marrowjet::haf
