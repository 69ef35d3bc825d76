/*
 * Cuts elements out of SVG files as markup that can be joined with that of other files. On first
 * use a file is isolated, which prefixes its names and collects its style sheets, and then its ids
 * are learnt, already prefixed. A request finds its element in this stored tree, wraps it in the
 * style of its parents, and adds the sheets and the missing definitions.
 */
#include "tools/bake/svg/SvgLibrary.hpp"

#include "tools/bake/jobs/Files.hpp"
#include "tools/bake/source/Words.hpp"

#include <algorithm>

namespace bake {
namespace {

// These place or name the parent itself. Without `display`, a part can be taken from a layer that
// has display="none" and still be drawn.
constexpr std::string_view NOT_INHERITED = "id transform x y width height viewBox version xmlns display";

void prefixUrls(std::string& text, const std::string& prefix) {
    constexpr std::string_view URL = "url(#";
    for (auto at = text.find(URL); at != std::string::npos; at = text.find(URL, at + 1)) {
        text.insert(at + URL.size(), prefix);
    }
}

std::string prefixSelectors(std::string_view sheet, const std::string& prefix) {
    std::string result;
    bool inSelector = true;
    for (const char c : sheet) {
        result += c;
        // True from a closing brace to the next opening one, so colours in declarations stay
        // whole: with the prefix p-, ".a{fill:#fff}" becomes ".p-a{fill:#fff}".
        inSelector = c == '}' || (inSelector && c != '{');
        if (inSelector && (c == '.' || c == '#')) {
            result += prefix;
        }
    }
    // References inside the declarations were passed over above and are handled here.
    prefixUrls(result, prefix);
    return result;
}

void prefixAttribute(Element::Attribute& attribute, const std::string& prefix) {
    auto& [name, value] = attribute;
    if (name == "id") {
        value.insert(0, prefix);
    } else if (name.ends_with("href") && value.starts_with('#')) {
        value.insert(1, prefix);
    } else if (name == "class") {
        // Each class needs a prefix of its own: "a b" becomes "p-a p-b ".
        const std::vector<std::string> classes = split(value);
        value.clear();
        for (const std::string& each : classes) {
            value += prefix + each + " ";
        }
    } else {
        prefixUrls(value, prefix);
    }
}

/// Prefixes the ids and classes, drops what drawing programs keep for themselves, and lifts the style sheets out.
void isolate(Element& element, const std::string& prefix, std::string& styleSheets) {
    // A colon marks a name with a namespace. `xmlns:xlink` goes as well; the document that Drawing
    // writes around the markup declares it again.
    const auto isForeign = [](std::string_view name) {
        return name.find(':') != std::string_view::npos && name != "xlink:href" && name != "xml:space";
    };
    std::erase_if(element.attributes, [&](const Element::Attribute& each) { return isForeign(each.first); });
    for (Element::Attribute& attribute : element.attributes) {
        prefixAttribute(attribute, prefix);
    }
    for (Element& child : element.children) {
        if (child.tag == "style" && !child.children.empty()) {
            child.children.front().characters = prefixSelectors(child.children.front().characters, prefix);
            styleSheets += child.markup();
        }
        isolate(child, prefix, styleSheets);
    }
    // Only now, since the loop above had to copy the style sheets first and was still walking the
    // children.
    std::erase_if(element.children, [&](const Element& each) { return each.tag == "style" || isForeign(each.tag); });
}

Element inheritedStyle(const Element& parent) {
    Element group{.tag = "g", .attributes = parent.attributes};
    std::erase_if(group.attributes, [](const Element::Attribute& each) { return isAmong(each.first, NOT_INHERITED); });
    return group;
}

/// The element with that id, inside a group for the style of each of its parents from `element` down.
std::optional<Element> extract(const Element& element, const std::string& id) {
    if (element.text("id", "") == id) {
        // A copy, because the tree is kept for later requests.
        Element found = element;
        found.take("transform");
        // SVG draws a symbol only through a `use`, so it has to become a plain group to show by
        // itself.
        if (found.tag == "symbol") {
            found.tag = "g";
        }
        return found;
    }
    for (const Element& child : element.children) {
        if (auto found = extract(child, id)) {
            // The groups are built from the inside out as the calls return: head in a layer gives
            // root group, layer group, head.
            Element group = inheritedStyle(element);
            group.children.push_back(std::move(*found));
            return group;
        }
    }
    return std::nullopt;
}

} // namespace

std::string SvgLibrary::markup(const std::string& reference, const Where& wantedBy) {
    const auto mark = reference.find('#');
    const File& source = file(reference.substr(0, mark), wantedBy);
    std::optional<Element> element;
    if (mark == std::string::npos) {
        element = inheritedStyle(source.root);
        element->children = source.root.children;
    } else {
        // The ids in the tree carry the prefix already, so the one asked for needs it too.
        element = extract(source.root, source.prefix + reference.substr(mark + 1));
    }
    if (!element) {
        throw ArtError(wantedBy, "there is no " + reference);
    }
    return source.definitions.complete(source.styleSheets + element->markup(), source.root.where);
}

const SvgLibrary::File& SvgLibrary::file(const std::string& name, const Where& wantedBy) {
    if (const auto known = _files.find(name); known != _files.end()) {
        return known->second;
    }
    // A CSS name cannot start with a digit, so the "f" keeps class selectors valid whatever the
    // hash starts with.
    File file{.root = readElement(_context, name, wantedBy), .prefix = "f" + hashOf(name).substr(8) + "-"};
    isolate(file.root, file.prefix, file.styleSheets);
    file.definitions.learn(file.root);
    // References to map entries survive later insertions, so callers may hold the result while
    // more files are read.
    return _files.emplace(name, std::move(file)).first->second;
}

} // namespace bake
