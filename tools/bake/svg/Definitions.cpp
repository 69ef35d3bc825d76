/*
 * Makes a fragment of SVG stand on its own: markup is stored by id, and whatever the fragment
 * refers to but lacks is put in front of it.
 */
#include "tools/bake/svg/Definitions.hpp"

#include <optional>

namespace bake {
namespace {

/// The first id that the markup refers to and does not define.
std::optional<std::string> firstUndefined(const std::string& markup) {
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (auto at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            std::string id = markup.substr(at, markup.find_first_of(")\"", at) - at);
            // The blank keeps attributes such as `data-id` from passing for an id.
            if (markup.find(" id=\"" + id + "\"") == std::string::npos) {
                return id;
            }
        }
    }
    return std::nullopt;
}

} // namespace

void Definitions::learn(const Element& element) {
    if (const std::string* id = element.find("id")) {
        _markups[*id] = element.markup();
    }
    for (const Element& child : element.children) {
        learn(child);
    }
}

std::string Definitions::complete(const std::string& markup, const Where& source) const {
    std::string whole = markup;
    while (const auto id = firstUndefined(whole)) {
        const auto found = _markups.find(*id);
        if (found == _markups.end()) {
            throw ArtError(source, "nothing has the id \"" + *id + "\" that this drawing refers to");
        }
        // What is inserted may refer to further ids, so the whole text is searched again: a shape
        // that needs b, which needs a, ends as a, b, shape. Stored markup must carry its own id,
        // or that id would be missing again in the next round.
        whole.insert(0, "<defs>" + found->second + "</defs>");
    }
    return whole;
}

} // namespace bake
