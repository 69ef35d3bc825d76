/*
 * Looks things up in an XML tree, edits it and writes it back as markup. Writing is recursive:
 * outerXml wraps innerXml, which calls outerXml for the children and puts their tails between
 * them. indentedXml gives elements lines of their own until it meets one that holds text or has no
 * children, and hands that one to outerXml.
 */
#include "platform/codec/Xml.hpp"

#include "platform/core/Text.hpp"

#include <algorithm>

namespace platform::codec {

namespace {

constexpr std::string_view INDENT = "  ";

bool isBlank(std::string_view text) {
    return text.find_first_not_of(BLANKS) == std::string_view::npos;
}

/// A reader turns a raw tab or line end in an attribute into a blank, so there they are written as references.
std::string escapeAttribute(std::string_view value) {
    std::string escaped;
    // escapeXml has to run first; the other way round it would escape the ampersands of the
    // references added here. A line feed is written by its code, 10.
    for (const char character : escapeXml(value)) {
        if (character == '\t' || character == '\n' || character == '\r') {
            escaped += "&#" + std::to_string(int{character}) + ';';
        } else {
            escaped += character;
        }
    }
    return escaped;
}

/// The start tag without its closing bracket.
std::string openTag(const XmlElement& element) {
    std::string tag = '<' + element.name;
    for (const XmlAttribute& attribute : element.attributes) {
        tag += ' ' + attribute.name + "=\"" + escapeAttribute(attribute.value) + '"';
    }
    return tag;
}

// Looks only at the element's own text and its children's tails, where added white space would mix
// with content. Text deeper down is judged when indented reaches it.
bool holdsText(const XmlElement& element) {
    return !isBlank(element.text) ||
           std::ranges::any_of(element.children, [](const XmlElement& child) { return !isBlank(child.tail); });
}

std::string indented(const XmlElement& element, const std::string& margin) {
    if (element.children.empty() || holdsText(element)) {
        return margin + element.outerXml();
    }
    // Reached only when the text and the children's tails are blank, so they are left out and the
    // new line breaks take their place.
    std::string markup = margin + openTag(element) + ">\n";
    for (const XmlElement& child : element.children) {
        markup += indented(child, margin + std::string(INDENT)) + '\n';
    }
    return markup + margin + "</" + element.name + '>';
}

} // namespace

const std::string* XmlElement::attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    // Points into the attributes vector, so adding an attribute can leave it dangling.
    return found == attributes.end() ? nullptr : &found->value;
}

std::string XmlElement::attributeOr(std::string_view attributeName, std::string_view fallback) const {
    const std::string* value = attribute(attributeName);
    return value != nullptr ? *value : std::string(fallback);
}

std::optional<double> XmlElement::number(std::string_view attributeName) const {
    return parseNumber(attributeOr(attributeName));
}

std::optional<int> XmlElement::integer(std::string_view attributeName) const {
    return parseInteger(attributeOr(attributeName));
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

// The pointers lead into children, in the order held there, and adding a child can invalidate
// them.
std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children) {
        if (element.name == childName) {
            found.push_back(&element);
        }
    }
    return found;
}

// A replaced attribute keeps its place in the order, and a new one goes last. Returns the element
// itself, so calls can be chained.
XmlElement& XmlElement::set(std::string_view attributeName, std::string_view value) {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(attributeName), std::string(value)});
    } else {
        found->value = value;
    }
    return *this;
}

XmlElement& XmlElement::set(std::string_view attributeName, double value) {
    return set(attributeName, decimalText(value));
}

XmlElement& XmlElement::add(std::string childName) {
    children.push_back({.name = std::move(childName)});
    return children.back();
}

std::string XmlElement::innerXml() const {
    std::string markup = escapeXml(text);
    for (const XmlElement& element : children) {
        markup += element.outerXml();
        // The tail belongs to the child but stands after its end tag, so the parent writes it;
        // outerXml leaves out the element's own.
        markup += escapeXml(element.tail);
    }
    return markup;
}

std::string XmlElement::outerXml() const {
    if (empty()) {
        return {};
    }
    // Tests for empty, not blank: text of a single space still gives a start and an end tag.
    if (text.empty() && children.empty()) {
        return openTag(*this) + "/>";
    }
    return openTag(*this) + '>' + innerXml() + "</" + name + '>';
}

std::string XmlElement::indentedXml() const {
    return indented(*this, "");
}

// One pass over the input, so the ampersands it adds are not escaped again.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

} // namespace platform::codec
