/*
 * Turns parsed XML into elements that remember their file and line, and reads typed values from
 * their attributes. The readers build on one another: `number`, `pair` and `area` go through
 * `numbers`, which goes through `text` and `find`. Whatever they reject ends in `fail`, which adds
 * the element's position. Elements can also be edited and written back as XML.
 */
#include "tools/bake/source/Element.hpp"

#include "platform/codec/Xml.hpp"
#include "tools/bake/source/Words.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

using platform::codec::XmlElement;

Element convert(const XmlElement& xml, const std::string& file) {
    Element element{.tag = xml.name, .where = {file, xml.line}};
    // Runs of nothing but blanks, such as indentation, are dropped. The others take the position
    // of the element around them.
    const auto addCharacters = [&element](const std::string& characters) {
        if (characters.find_first_not_of(BLANKS) != std::string::npos) {
            element.children.push_back({.characters = characters, .where = element.where});
        }
    };
    for (const auto& attribute : xml.attributes) {
        element.attributes.emplace_back(attribute.name, attribute.value);
    }
    addCharacters(xml.text);
    for (const XmlElement& child : xml.children) {
        element.children.push_back(convert(child, file));
        // The tail is the text that follows a child, so adding it here keeps the order of the
        // source: "<p>a<b/>c</p>" gets the children "a", <b> and "c".
        addCharacters(child.tail);
    }
    return element;
}

void appendMarkup(const Element& element, std::string& markup) {
    // An element without a tag is a run of characters and has no attributes or children to write.
    if (element.tag.empty()) {
        markup += platform::codec::escapeXml(element.characters);
        return;
    }
    markup += "<" + element.tag;
    for (const auto& [name, value] : element.attributes) {
        markup += " " + name + "=\"" + platform::codec::escapeXml(value) + "\"";
    }
    markup += ">";
    for (const Element& child : element.children) {
        appendMarkup(child, markup);
    }
    markup += "</" + element.tag + ">";
}

} // namespace

// The pointer leads into `attributes`, so it must not be used after a `set` or `take`.
const std::string* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::first);
    return found == attributes.end() ? nullptr : &found->second;
}

void Element::set(std::string_view name, std::string value) {
    // Removing the old value first prevents a duplicate. It also moves a replaced attribute to the
    // end of the list.
    take(name);
    attributes.emplace_back(name, std::move(value));
}

std::optional<std::string> Element::take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::first);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    std::string value = std::move(found->second);
    attributes.erase(found);
    return value;
}

const std::string& Element::text(std::string_view name) const {
    const std::string* value = find(name);
    if (value == nullptr) {
        fail(fmt::format("<{}> needs the attribute \"{}\"", tag, name));
    }
    return *value;
}

std::string Element::text(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    return value != nullptr ? *value : std::string(fallback);
}

double Element::number(std::string_view name, std::optional<double> fallback) const {
    // The fallback stands in for a missing attribute only; a malformed one still raises an error.
    return fallback && find(name) == nullptr ? *fallback : numbers(name, 1).front();
}

std::vector<double> Element::numbers(std::string_view name, std::size_t count) const {
    const std::vector<std::string> words = split(text(name), BLANKS_AND_COMMAS);
    std::vector<double> values;
    for (const std::string& word : words) {
        if (const auto value = parseNumber(word)) {
            values.push_back(*value);
        }
    }
    // Words that are no numbers were left out of `values`, so both counts have to match. With a
    // count of 2, "1 x 2" yields two values but fails for its three words.
    if (words.size() != count || values.size() != count) {
        fail(fmt::format("{}=\"{}\" should be {}", name, text(name),
                         count == 1 ? "a number" : std::to_string(count) + " numbers"));
    }
    return values;
}

platform::Point Element::pair(std::string_view name, std::optional<platform::Point> fallback) const {
    if (fallback && find(name) == nullptr) {
        return *fallback;
    }
    // A single number makes a vector of one, whose front and back are the same, so "3" gives 3 for
    // both.
    const std::vector<double> values = numbers(name, parseNumber(text(name)) ? 1 : 2);
    return {values.front(), values.back()};
}

platform::Rect Element::area(std::string_view name) const {
    const std::vector<double> values = numbers(name, 4);
    const platform::Rect rect{values[0], values[1], values[2], values[3]};
    if (rect.isEmpty()) {
        fail(fmt::format("{}=\"{}\" is empty; it reads x, y, width, height", name, text(name)));
    }
    return rect;
}

// Catches a misspelt optional attribute, which the readers would otherwise pass over in favour of
// the fallback. It stops at the first unknown one.
void Element::allowOnly(std::string_view names) const {
    for (const auto& [name, value] : attributes) {
        if (!isAmong(name, names)) {
            fail(fmt::format("<{}> has no attribute \"{}\"{}{}", tag, name, names.empty() ? "" : "; it has: ", names));
        }
    }
}

void Element::fail(const std::string& reason) const {
    throw ArtError(where, reason);
}

std::string Element::markup() const {
    std::string result;
    appendMarkup(*this, result);
    return result;
}

Element readElement(JobContext& context, const std::string& file, const Where& wantedBy) {
    const auto xml = platform::codec::parseXml(context.read(file, wantedBy));
    if (!xml) {
        // The parser's message reads "line 3: what is wrong".
        const std::string& message = xml.error().message;
        const auto colon = message.find(": ");
        const auto line = parseNumber(split(message.substr(0, colon)).back());
        throw ArtError({file, static_cast<int>(line.value_or(0))}, line ? message.substr(colon + 2) : message);
    }
    return convert(*xml, file);
}

} // namespace bake
