#pragma once

/// A small XML tree:
///
///     const auto atlas = codec::parseXml(text);
///     for (const XmlElement* region : atlas->childrenNamed("region")) {
///         const double x = region->number("x").value_or(0);
///
/// Comments and processing instructions are dropped, and namespace prefixes are simply part of a name.

#include "platform/core/Result.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::codec {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// An element with everything below it. One without a name is the empty XML value.
struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    /// The text between the start tag and the first child (or the end tag), white space included.
    std::string text;
    /// The text between this element's end tag and the next tag.
    std::string tail;
    /// Where the start tag stood in the parsed text, from 1; 0 for an element made in code.
    int line = 0;

    [[nodiscard]] bool empty() const { return name.empty(); }

    /// The attribute's value, or null if there is none.
    [[nodiscard]] const std::string* attribute(std::string_view attributeName) const;
    [[nodiscard]] std::string attributeOr(std::string_view attributeName, std::string_view fallback = {}) const;
    /// Nothing if the attribute is absent or is not, as a whole, a finite number.
    [[nodiscard]] std::optional<double> number(std::string_view attributeName) const;
    /// Nothing if the attribute is absent or is not, as a whole, an integer that fits.
    [[nodiscard]] std::optional<int> integer(std::string_view attributeName) const;

    /// The first child of that name, or null.
    [[nodiscard]] const XmlElement* child(std::string_view childName) const;
    [[nodiscard]] std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;

    /// Adds or replaces an attribute. A number is written in its shortest exact form.
    XmlElement& set(std::string_view attributeName, std::string_view value);
    XmlElement& set(std::string_view attributeName, double value);
    /// Appends a child. The reference lasts until the next child is added.
    XmlElement& add(std::string childName);

    /// The markup between the start and the end tag.
    [[nodiscard]] std::string innerXml() const;
    /// The element's markup, with no white space added.
    [[nodiscard]] std::string outerXml() const;
    /// The markup with one element a line, except inside elements that hold text. No line feed ends it.
    [[nodiscard]] std::string indentedXml() const;
};

/// The root element of a UTF-8 document. An error's message has the form "line 3: what is wrong".
[[nodiscard]] Result<XmlElement> parseXml(std::string_view text);

/// The text made safe to stand between tags or in a double-quoted attribute.
[[nodiscard]] std::string escapeXml(std::string_view text);

} // namespace platform::codec
