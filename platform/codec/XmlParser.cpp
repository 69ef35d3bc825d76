#include "platform/codec/Xml.hpp"

#include <pugixml.hpp>

#include <algorithm>

namespace platform::codec {

namespace {

/// Trees are copied, written and destroyed by recursion, so their depth must be bounded.
constexpr int MAX_DEPTH = 200;

/// Copies pugixml's tree into ours. Nodes come in document order, so lines are counted in a single pass.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view text) : _text(text) {}

    /// False if the elements nest too deeply.
    bool build(const pugi::xml_node& node, XmlElement& element, int depth) {
        element.name = node.name();
        element.line = lineAt(node.offset_debug());
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) {
                (element.children.empty() ? element.text : element.children.back().tail) += child.value();
            } else if (depth == MAX_DEPTH || !build(child, element.children.emplace_back(), depth + 1)) {
                return false;
            }
        }
        return true;
    }

    int lineAt(std::ptrdiff_t offset) {
        const std::ptrdiff_t end = std::clamp(offset, _counted, std::ssize(_text));
        _line += static_cast<int>(std::count(_text.begin() + _counted, _text.begin() + end, '\n'));
        _counted = end;
        return _line;
    }

    Error errorAt(std::ptrdiff_t offset, std::string_view reason) {
        return Error{"line " + std::to_string(lineAt(offset)) + ": " + std::string(reason)};
    }

private:
    std::string_view _text;
    std::ptrdiff_t _counted = 0;
    int _line = 1;
};

} // namespace

Result<XmlElement> parseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    TreeBuilder builder(text);
    if (!parsed) {
        return builder.errorAt(parsed.offset, parsed.description());
    }
    XmlElement root;
    if (!builder.build(document.document_element(), root, 1)) {
        return builder.errorAt(0, "Elements nest too deeply");
    }
    return root;
}

} // namespace platform::codec
