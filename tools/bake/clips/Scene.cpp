/*
 * Turns the elements of a clip into a tree of nodes: timelines, groups and pictures. readScene()
 * starts a TimelineReader for the clip, and each nested timeline gets another, since a reader
 * keeps the frame count, the labels and the next free frame of just one. Surroundings travel down
 * by value and carry the density, the recolouring and the turns to the drawings below. Each
 * drawing is requested from the PictureStore as it is read and its node keeps the ticket, so whole
 * scenes have to be read before any raster is fetched.
 */
#include "tools/bake/clips/Scene.hpp"

#include "tools/bake/atlas/Atlas.hpp"
#include "tools/bake/clips/Lettering.hpp"
#include "tools/bake/jobs/Files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace bake {
namespace {

using platform::Matrix;
using platform::Point;
using platform::Rect;

constexpr int MOST_FRAMES = 10000;
/// The width of the strip that a stretched slice is drawn from.
constexpr double SLIVER = 2;

/// One of the up to three slices of a side: where it is drawn from, and what it covers.
struct Slice {
    double sourceStart;
    double sourceLength;
    double start;
    double length;
};

// Cuts a side into two fixed corners and a stretched middle. A length of 200 with corners of 40
// gives 0 to 40, the strip from 99 to 101 spread over 40 to 160, and 160 to 200. A side too short
// for that stays in one piece and is not stretched.
std::vector<Slice> slicesOf(double start, double length, double corner) {
    if (corner <= 0 || length <= 2 * corner + SLIVER) {
        return {{start, length, start, length}};
    }
    const double far = start + length - corner;
    return {{start, corner, start, corner},
            {start + (length - SLIVER) / 2, SLIVER, start + corner, length - 2 * corner},
            {far, corner, far, corner}};
}

int frameCount(const Element& element, std::string_view attribute, int fallback) {
    const double count = element.number(attribute, fallback);
    if (count < 1 || count > MOST_FRAMES || count != std::floor(count)) {
        element.fail(fmt::format("{} should be a whole number from 1 to {}", attribute, MOST_FRAMES));
    }
    return static_cast<int>(count);
}

// Adds up the frames that belong to this timeline, also those inside groups, as they all draw on
// the same counter in readFrame(). Nested timelines count their own.
int lengthOfFrames(const Element& parent) {
    int length = 0;
    for (const Element& child : parent.children) {
        length += child.tag == "frame"   ? frameCount(child, "length", 1)
                  : child.tag == "group" ? lengthOfFrames(child)
                                         : 0;
    }
    return length;
}

// Finds, depth first, a timeline that code can address and that has a frame position to lose.
// author() builds a separate timeline for each opacity, so a fade above it would start it anew at
// each step.
const Node* firstDrivenTimeline(const Node& node) {
    if (!node.name.empty() && node.frames > 1) {
        return &node;
    }
    for (const Node& child : node.children) {
        if (const Node* found = firstDrivenTimeline(child)) {
            return found;
        }
    }
    return nullptr;
}

/// A group that never moves or fades, turns or skews what it holds, and holds nothing but drawing.
bool isStillTurnedDrawing(const Element& group, const Placement& placement) {
    // The opacity has to be 1 because only the matrix is drawn into the texels and the group
    // itself is dropped. The test for children is needed since all_of() holds for an empty list.
    return placement.isStill() && placement.alpha(1) == 1 && placement.turns() && !group.children.empty() &&
           std::ranges::all_of(group.children, isSvg);
}

bool isSettled(const Node& node) {
    // settledLayers() looks only at what the node holds, so its own placement is tested here. A
    // count of 0 is settled too, so the empty node of a label does not break a run.
    return node.placement.isStill() && settledLayers(node);
}

/// Puts each run of nodes that never move into a group, which can be stored once for all frames.
std::vector<Node> groupSettledRuns(std::vector<Node> nodes) {
    // The order stays as it was, since it decides what covers what: two still nodes, a moving one
    // and another still one become a group, the moving node and a group of one.
    std::vector<Node> result;
    for (auto node = nodes.begin(); node != nodes.end();) {
        const auto runEnd = std::find_if_not(node, nodes.end(), isSettled);
        if (runEnd == node) {
            result.push_back(std::move(*node++));
        } else {
            // The place is copied before the nodes are moved out, because initialisers run in
            // order.
            result.push_back(
                {.where = node->where, .children = {std::move_iterator(node), std::move_iterator(runEnd)}});
            node = runEnd;
        }
    }
    return result;
}

/// What an element takes over from those around it.
struct Surroundings {
    Point density;
    /// The groups that recolour it, outermost first.
    std::vector<const Element*> recolouring;
    /// A timeline without a name around it, if there is one.
    const Element* idleLoop = nullptr;
    /// Whether a group around it turns or skews it.
    bool isTurned = false;
};

/// Reads one timeline, and leaves those nested in it to readers of their own.
class TimelineReader {
public:
    TimelineReader(Stills& stills, PictureStore& pictures) : _stills(stills), _pictures(pictures) {}

    // Works once per reader, as the result is moved out at the end. Frame count and labels have to
    // be in place before the children are read, because groups, frames and labels check against
    // them.
    Node read(const Element& element, Surroundings around) {
        _timeline = {.kind = Node::Kind::Timeline, .where = element.where, .name = element.text("name", "")};
        // Without `frames` the timeline is as long as its <frame> elements together, and at least
        // 1.
        _timeline.frames = frameCount(element, "frames", std::max(1, lengthOfFrames(element)));
        const std::string& name = _timeline.name;
        // TimelineAuthor joins names with dots into paths, and gives timelines without a name the
        // word and a number.
        if (name.find('.') != std::string::npos || name.find("instance") != std::string::npos) {
            element.fail("code could not address \"" + name + "\": a name holds no dot and not the word \"instance\"");
        }
        if (!name.empty() && around.idleLoop != nullptr) {
            element.fail(fmt::format("code could not address \"{}\": the timeline around it, at {}, has no name", name,
                                     around.idleLoop->where.text()));
        }
        if (!name.empty()) {
            // Lets TimelineAuthor recognise the same timeline when it turns up under the same name
            // on another frame, and go on using it. Recolouring is part of it, so a tinted copy
            // counts as another one. Timelines without a name are told apart by node and need no
            // signature.
            _timeline.signature = hashOf(recoloured(element.markup(), around));
        } else if (element.tag == "timeline") {
            // Only a nested timeline counts: the clip at the top has no name either, but what it
            // holds can be addressed.
            around.idleLoop = &element;
        }
        _timeline.children = readChildren(element, around);
        return std::move(_timeline);
    }

private:
    std::vector<Node> readChildren(const Element& parent, const Surroundings& around) {
        std::vector<Node> nodes;
        const std::vector<Element>& children = parent.children;
        for (auto child = children.begin(); child != children.end();) {
            const auto runEnd = std::find_if_not(child, children.end(), isSvg);
            if (runEnd == child) {
                nodes.push_back(readElement(*child++, around));
            } else {
                // Neighbouring drawing elements become a single picture, which takes one image and
                // one placement instead of several.
                nodes.push_back(picture(_stills.markup({child, runEnd}, child->where), {}, {}, around, child->where));
                child = runEnd;
            }
        }
        return groupSettledRuns(std::move(nodes));
    }

    Node readElement(const Element& element, const Surroundings& around) {
        const std::string& tag = element.tag;
        if (tag == "timeline") {
            element.allowOnly("name frames");
            return TimelineReader(_stills, _pictures).read(element, around);
        }
        if (tag == "group") {
            return readGroup(element, around);
        }
        if (tag == "frame") {
            return readFrame(element, around);
        }
        if (tag == "label") {
            // The fallback of 0 is out of range, so a label without `at` is an error.
            addLabel(element, element.text("id"), frameCount(element, "at", 0));
            // An empty group takes the place of the label in the list and shows nothing.
            return {};
        }
        if (tag == "text") {
            return readText(element, around);
        }
        if (tag == "slices") {
            return readSlices(element, around);
        }
        if (tag == "tiles") {
            return readTiles(element, around);
        }
        if (tag == "crop") {
            element.allowOnly("area");
            return picture(_stills.markup(element.children, element.where), element.area(), {}, around, element.where);
        }
        return picture(_stills.markup({&element, 1}, element.where), {}, {}, around, element.where);
    }

    Node readGroup(const Element& element, Surroundings around) {
        for (const auto& [attribute, value] : element.attributes) {
            // A value that starts with an equals sign or holds a colon is taken as animated.
            if (_timeline.frames == 1 && (value.starts_with('=') || value.find(':') != std::string::npos)) {
                element.fail(attribute + " is animated, but the timeline around it has one frame; give that `frames`");
            }
        }
        Node group{.where = element.where, .placement = Placement(element, _timeline.frames)};
        // Kept because a drawing that is baked already turned is measured in the parent's units,
        // not in those of the group.
        const Point outerDensity = around.density;
        around.density = group.placement.density(around.density);
        if (element.find("tint") != nullptr || element.find("grey") != nullptr) {
            // Noted before the shortcut below, so that drawings baked there are recoloured as
            // well.
            around.recolouring.push_back(&element);
        }
        if (!around.isTurned && isStillTurnedDrawing(element, group.placement)) {
            // Software GL draws an upright picture far faster than a turned one, so where nothing else turns it, a
            // turn that never changes is drawn into the texels. Only the offset is left to the group, so that copies
            // turned alike share their texels.
            const Matrix matrix = group.placement.matrix(1);
            around.density = group.placement.densityInParent(outerDensity);
            const std::string markup = transformed(_stills.markup(element.children, element.where),
                                                   {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0});
            return picture(markup, {}, Matrix::translation(matrix.tx, matrix.ty), around, element.where);
        }
        around.isTurned = around.isTurned || group.placement.turns();
        group.children = readChildren(element, around);
        // Tested after the children are read, since the timeline may lie several levels down.
        if (const Node* driven = group.placement.fades() ? firstDrivenTimeline(group) : nullptr) {
            element.fail("each step of this fade would reset \"" + driven->name + "\"; scale it or slide it instead");
        }
        return group;
    }

    Node readFrame(const Element& element, const Surroundings& around) {
        element.allowOnly("length label");
        // Frames follow one another: lengths of 3 and 2 start at 1 and 4 and leave the counter at
        // 6, so a timeline of 5 frames is just full.
        const int first = std::exchange(_nextFrame, _nextFrame + frameCount(element, "length", 1));
        // Has to come before limitTo(), which uses the frame numbers as indices.
        if (_nextFrame - 1 > _timeline.frames) {
            element.fail(fmt::format("this frame lies beyond its timeline's {}", _timeline.frames));
        }
        if (const std::string* label = element.find("label")) {
            addLabel(element, *label, first);
        }
        Node frame{.where = element.where};
        frame.placement.limitTo(parseFrames(fmt::format("{}-{}", first, _nextFrame - 1), _timeline.frames),
                                _timeline.frames);
        // Groups in here still count frames from the start of the timeline, not from the start of
        // this frame.
        frame.children = readChildren(element, around);
        return frame;
    }

    void addLabel(const Element& element, const std::string& label, int frame) {
        if (frame > _timeline.frames || !_timeline.labels.emplace(frame, label).second) {
            element.fail(fmt::format("frame {} does not exist, or has a label already", frame));
        }
    }

    Node readText(const Element& element, const Surroundings& around) {
        Node text{.where = element.where};
        for (const Glyph& glyph : setText(element)) {
            text.children.push_back(picture(glyph.markup, {}, glyph.matrix, around, element.where));
        }
        return text;
    }

    Node readSlices(const Element& element, const Surroundings& around) {
        element.allowOnly("corner area");
        const std::string markup = _stills.markup(element.children, element.where);
        const Rect area =
            element.find("area") != nullptr ? element.area() : Drawing(markup, element.where).bounds().inflated(1, 1);
        const Point corner = element.pair("corner", Point{40, 40});
        Node slices{.where = element.where};
        for (const Slice& row : slicesOf(area.y, area.height, corner.y)) {
            for (const Slice& column : slicesOf(area.x, area.width, corner.x)) {
                const Rect window{column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength};
                // Moves the window to the origin, stretches it and puts it in place. A strip of 2
                // that covers 120 is scaled by 60, while a corner keeps a scale of 1.
                const Matrix stretch =
                    Matrix::translation(-window.x, -window.y)
                        .then(Matrix::scaling(column.length / window.width, row.length / window.height))
                        .then(Matrix::translation(column.start, row.start));
                // The density leaves out the stretch, so the strip costs only the texels of its
                // own 2 units.
                slices.children.push_back(picture(markup, window, stretch, around, element.where));
            }
        }
        return slices;
    }

    Node readTiles(const Element& element, const Surroundings& around) {
        const std::string markup = tileMarkup(element, _stills.markup(element.children, element.where));
        const Point size = element.pair("tile");
        Node tile = picture(markup, Rect{0, 0, size.x, size.y}, {}, around, element.where);
        Node tiles{.where = element.where};
        for (const Point position : tilePositions(element)) {
            tile.placement = Placement(Matrix::translation(position.x, position.y));
            // The copies share one ticket, so a surface of many tiles needs a single image.
            tiles.children.push_back(tile);
        }
        return tiles;
    }

    Node picture(const std::string& markup, const std::optional<Rect>& window, const Matrix& matrix,
                 const Surroundings& around, const Where& where) {
        return {.kind = Node::Kind::Picture,
                .where = where,
                .placement = Placement(matrix),
                .ticket = _pictures.request(recoloured(markup, around), window, around.density, where)};
    }

    static std::string recoloured(std::string markup, const Surroundings& around) {
        // From the innermost group outwards, as an outer tint acts on what the inner one has made.
        for (auto group = around.recolouring.rbegin(); group != around.recolouring.rend(); ++group) {
            markup = Stills::recoloured(markup, **group);
        }
        return markup;
    }

    Stills& _stills;
    PictureStore& _pictures;
    Node _timeline;
    // The first frame that no <frame> has taken yet; groups within the timeline go on counting
    // from it.
    int _nextFrame = 1;
};

} // namespace

// Counts the layers that a node would put on a frame if its groups dissolved, or gives nothing if
// something inside moves, fades, comes and goes or has a name. Two pictures beside a group of two
// more make 4, which TimelineAuthor stores as one timeline.
std::optional<int> settledLayers(const Node& node) {
    if (node.kind != Node::Kind::Group) {
        // A timeline without a name is one layer, whatever plays inside it. A named one rules the
        // group out: as a timeline the group would add its own \"instance\" name to the path, and
        // code could no longer address what it holds.
        return node.name.empty() ? std::optional(1) : std::nullopt;
    }
    int count = 0;
    for (const Node& child : node.children) {
        const auto layers = child.placement.isStill() ? settledLayers(child) : std::nullopt;
        if (!layers) {
            return std::nullopt;
        }
        count += *layers;
    }
    return count;
}

Node readScene(const Element& clip, Stills& stills, PictureStore& pictures) {
    clip.allowOnly("id prefix frames quality");
    // The same along both axes at the top; groups below scale it by their own size and quality.
    const double density = TEXELS_PER_UNIT * clip.number("quality", 1);
    return TimelineReader(stills, pictures).read(clip, {{density, density}, {}});
}

} // namespace bake
