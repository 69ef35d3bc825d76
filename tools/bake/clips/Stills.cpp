/*
 * Writes a tree of expanded elements as SVG text by recursion: write() picks a branch by tag, and
 * branches with content call it again for the children and wrap the result. Transforms, clips and
 * colour filters are added as `<g>` layers round finished text. Ids must be learnt through
 * learnDefinitions() before markup() runs, since markup() completes its text from the shared
 * definitions.
 */
#include "tools/bake/clips/Stills.hpp"

#include "platform/codec/Xml.hpp"
#include "tools/bake/clips/Lettering.hpp"
#include "tools/bake/clips/Placement.hpp"
#include "tools/bake/jobs/Files.hpp"
#include "tools/bake/source/Colour.hpp"
#include "tools/bake/source/Expression.hpp"
#include "tools/bake/source/Words.hpp"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace bake {
namespace {

using platform::Matrix;
using platform::Point;
using platform::Rect;
using platform::codec::escapeXml;

constexpr std::string_view SVG_TAGS = "g path rect circle ellipse line polygon polyline use defs symbol marker style "
                                      "clipPath mask pattern filter linearGradient radialGradient stop title desc";
constexpr double MOST_TILES = 4000;

// The id is a hash of the matrix, so repeated uses write identical filters under one id. The
// numbers are meant for sRGB channels; without `color-interpolation-filters` SVG would apply them
// in linear light.
std::string filtered(const std::string& markup, const std::string& colourMatrix) {
    return fmt::format(
        R"svg(<filter id="c{0}" filterUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000" )svg"
        R"svg(color-interpolation-filters="sRGB"><feColorMatrix {1}/></filter><g filter="url(#c{0})">{2}</g>)svg",
        hashOf(colourMatrix), colourMatrix, markup);
}

std::string tintMatrix(const std::string& tint) {
    const std::vector<std::string> words = split(tint);
    const double amount = words.size() > 1 ? Value(words[1]).number() : 1;
    const auto [red, green, blue] = Colour::parse(words.front()).channels;
    return fmt::format(R"(values="{0} 0 0 0 {1} 0 {0} 0 0 {2} 0 0 {0} 0 {3} 0 0 0 1 0")", 1 - amount, red * amount,
                       green * amount, blue * amount);
}

std::string clipped(const std::string& markup, const Rect& area) {
    const std::string rect =
        fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)", area.x, area.y, area.width, area.height);
    return fmt::format(R"svg(<clipPath id="a{0}">{1}</clipPath><g clip-path="url(#a{0})">{2}</g>)svg", hashOf(rect),
                       rect, markup);
}

} // namespace

bool isSvg(const Element& element) {
    return isAmong(element.tag, SVG_TAGS) || element.tag.starts_with("fe");
}

std::string transformed(const std::string& markup, const Matrix& m) {
    return fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", m.a, m.b, m.c, m.d, m.tx, m.ty,
                       markup);
}

std::string tileMarkup(const Element& tiles, const std::string& content) {
    tiles.allowOnly("area tile fill wrap");
    const Point size = tiles.pair("tile");
    std::string markup;
    if (const std::string* fill = tiles.find("fill")) {
        // Reaches one unit beyond the tile on each side, to fill the margin that write() leaves
        // when it clips the tile.
        markup = fmt::format(R"(<rect x="-1" y="-1" width="{}" height="{}" fill="{}"/>)", size.x + 2, size.y + 2,
                             escapeXml(*fill));
    }
    // With `wrap` the content is drawn nine times, a tile apart, so that what sticks out over one
    // edge comes in at the opposite one.
    const int reach = Value(tiles.text("wrap", "")).isTrue() ? 1 : 0;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            markup += transformed(content, Matrix::translation(column * size.x, row * size.y));
        }
    }
    return markup;
}

std::vector<Point> tilePositions(const Element& tiles) {
    // Keeps a rounding error from adding a column: 30.000001 / 10 would round up to 4, but less
    // the noise it gives 3. A true remainder still counts: 25 / 10 gives 3, and the last tile
    // passes the edge.
    constexpr double NOISE = 1e-4;
    const Rect area = tiles.area();
    const Point size = tiles.pair("tile");
    const double columns = std::ceil(area.width / size.x - NOISE);
    const double rows = std::ceil(area.height / size.y - NOISE);
    // A size of zero has gone through the divisions as infinity or NaN, and is turned away here
    // before the loops use the counts.
    if (size.x <= 0 || size.y <= 0 || columns * rows > MOST_TILES) {
        tiles.fail("these tiles are too small for their area");
    }
    std::vector<Point> positions;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            positions.push_back({area.x + column * size.x, area.y + row * size.y});
        }
    }
    return positions;
}

// An element with an id is stored with its content, and the walk still goes on below it, so nested
// ids get entries of their own.
void Stills::learnDefinitions(const Element& element) {
    if (isSvg(element) && element.find("id") != nullptr) {
        _definitions.learn(element.text("id"), write(element));
    }
    for (const Element& child : element.children) {
        learnDefinitions(child);
    }
}

std::string Stills::markup(std::span<const Element> elements, const Where& source) {
    return _definitions.complete(write(elements), source);
}

std::string Stills::recoloured(const std::string& markup, const Element& group) {
    try {
        std::string result = markup;
        // Grey comes first and the tint is wrapped round it, so the tint's colour is not greyed. A
        // grey of 0.3 leaves saturation 0.7; 1 or more leaves 0.
        if (const double grey = group.number("grey", 0); grey > 0) {
            result = filtered(result, fmt::format(R"(type="saturate" values="{}")", 1 - std::min(grey, 1.0)));
        }
        const std::string tint = group.text("tint", "");
        return split(tint).empty() ? result : filtered(result, tintMatrix(tint));
    } catch (const std::invalid_argument& error) {
        group.fail(error.what());
    }
}

std::string Stills::write(std::span<const Element> elements) {
    std::string markup;
    bool hadFrame = false;
    for (const Element& element : elements) {
        // Of sibling frames the first is written and the others dropped. Nested calls have a flag
        // of their own.
        if (element.tag != "frame" || !std::exchange(hadFrame, true)) {
            markup += write(element);
        }
    }
    return markup;
}

std::string Stills::write(const Element& element) {
    const std::string& tag = element.tag;
    std::string markup;
    if (isSvg(element)) {
        markup = writeSvg(element);
    } else if (tag == "group") {
        markup = writeGroup(element);
    } else if (tag == "art") {
        element.allowOnly("src");
        markup = _library.markup(element.text("src"), element.where);
    } else if (tag == "text") {
        for (const Glyph& glyph : setText(element)) {
            markup += transformed(glyph.markup, glyph.matrix);
        }
    } else if (tag == "crop") {
        markup = clipped(write(element.children), element.area());
    } else if (tag == "tiles") {
        // Neighbours overlap a little, or their soft edges would leave a hairline.
        const Point size = element.pair("tile");
        const std::string tile =
            clipped(tileMarkup(element, write(element.children)), Rect{0, 0, size.x, size.y}.inflated(1, 1));
        for (const Point position : tilePositions(element)) {
            markup += transformed(tile, Matrix::translation(position.x, position.y));
        }
    } else if (isAmong(tag, "timeline frame slices label")) {
        markup = write(element.children);
    } else {
        element.fail(tag.empty() ? "these characters belong in a <text>: " + element.characters
                                 : "there is no element <" + tag + "> that could stand here");
    }
    return markup;
}

std::string Stills::writeGroup(const Element& group) {
    const Placement placement(group, 1);
    const Matrix matrix = placement.matrix(1);
    // A matrix without an inverse, such as a scale of 0, flattens the group to nothing visible.
    if (!placement.isPresent(1) || !matrix.inverse()) {
        return {};
    }
    const std::string markup = transformed(recoloured(write(group.children), group), matrix);
    // Opacity goes on one `<g>` round the whole group, so overlapping children fade as one
    // picture.
    return placement.alpha(1) < 1 ? fmt::format(R"(<g opacity="{}">{}</g>)", placement.alpha(1), markup) : markup;
}

std::string Stills::writeSvg(const Element& element) {
    // These hold plain characters, which write() would reject.
    if (isAmong(element.tag, "style title desc")) {
        return element.markup();
    }
    std::string markup = "<" + element.tag;
    for (const auto& [name, value] : element.attributes) {
        markup += fmt::format(" {}=\"{}\"", name, escapeXml(value));
    }
    // Children go back through write(), so the baker's own elements may stand inside SVG ones.
    return markup + ">" + write(element.children) + "</" + element.tag + ">";
}

} // namespace bake
