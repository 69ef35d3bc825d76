#pragma once

#include "tools/bake/source/Scope.hpp"

namespace bake {

/// The folder below art/ whose files every atlas knows.
constexpr std::string_view SHARED_FOLDER = "parts/";

/// Writes out parts, repeats, conditions and expressions, and leaves plain elements.
///
/// In what it leaves, placing attributes stand only on `<group>`s and `name` only on `<timeline>`s.
class Expander {
public:
    /// Appends what the element stands for. A definition adds to the scope instead.
    void expand(const Element& element, Scope& scope, std::vector<Element>& output);

private:
    void expandChildren(const Element& parent, const Scope& outer, std::vector<Element>& output);
    void dispatch(const Element& element, Scope& scope, std::vector<Element>& output);
    void defineTable(const Element& element, Scope& scope);
    void choose(const Element& element, const Scope& scope, std::vector<Element>& output);
    void repeat(const Element& element, const Scope& scope, std::vector<Element>& output);
    void usePart(const Element& element, const Scope& scope, std::vector<Element>& output);
    void copyPlain(const Element& element, const Scope& scope, std::vector<Element>& output);

    /// What the latest `<if>` among the present siblings found.
    std::optional<bool> _lastTest;
    int _partDepth = 0;
};

} // namespace bake
