#pragma once

#include "tools/bake/svg/Definitions.hpp"
#include "tools/bake/svg/SvgLibrary.hpp"

#include <span>

namespace bake {

/// Turns expanded elements into the markup of one still drawing. What could move is shown as on its first frame.
class Stills {
public:
    explicit Stills(JobContext& context) : _library(context) {}

    /// Lets any drawing refer to the ids in and below the element.
    void learnDefinitions(const Element& element);

    [[nodiscard]] std::string markup(std::span<const Element> elements, const Where& source);

    /// Wraps markup in the `tint` and `grey` of a group.
    [[nodiscard]] static std::string recoloured(const std::string& markup, const Element& group);

private:
    [[nodiscard]] std::string write(std::span<const Element> elements);
    [[nodiscard]] std::string write(const Element& element);
    [[nodiscard]] std::string writeGroup(const Element& group);
    [[nodiscard]] std::string writeSvg(const Element& element);

    SvgLibrary _library;
    Definitions _definitions;
};

/// True for the elements that SVG itself knows; `<text>` is the baker's own.
[[nodiscard]] bool isSvg(const Element& element);

/// The markup inside a `<g>` with this transform.
[[nodiscard]] std::string transformed(const std::string& markup, const platform::Matrix& matrix);

/// The markup of `<tiles>`' one tile, given that of its content.
[[nodiscard]] std::string tileMarkup(const Element& tiles, const std::string& content);

/// The top left of each tile of a `<tiles>`.
[[nodiscard]] std::vector<platform::Point> tilePositions(const Element& tiles);

} // namespace bake
