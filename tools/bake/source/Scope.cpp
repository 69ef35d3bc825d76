/*
 * Looks names up from the innermost scope outwards, so an inner definition hides an outer one.
 * Scopes refer to their parents by plain pointer, and a parent must outlive its children.
 */
#include "tools/bake/source/Scope.hpp"

namespace bake {
namespace {

template <typename Map>
void overwrite(Map& target, const Map& source) {
    for (const auto& [name, entry] : source) {
        target[name] = entry;
    }
}

} // namespace

std::optional<Value> Scope::variable(std::string_view name) const {
    if (const auto found = values.find(name); found != values.end()) {
        return Value(found->second);
    }
    return _parent != nullptr ? _parent->variable(name) : std::nullopt;
}

const Table* Scope::table(std::string_view name) const {
    if (const auto found = tables.find(name); found != tables.end()) {
        return &found->second;
    }
    if (builtInTable) {
        // This answer is final: on null the parent is not asked.
        return builtInTable(name);
    }
    return _parent != nullptr ? _parent->table(name) : nullptr;
}

const Scope::Passage* Scope::part(std::string_view name) const {
    if (const auto found = parts.find(name); found != parts.end()) {
        return &found->second;
    }
    return _parent != nullptr ? _parent->part(name) : nullptr;
}

const Scope::Passage* Scope::slot() const {
    // The nearest use wins, so a slot in a nested part gets the content of that part's own use.
    if (use) {
        return &*use;
    }
    return _parent != nullptr ? _parent->slot() : nullptr;
}

void Scope::adopt(const Scope& other) {
    overwrite(values, other.values);
    overwrite(tables, other.tables);
    // Copied parts still point to the scopes they were written in, which must therefore stay
    // alive.
    overwrite(parts, other.parts);
}

} // namespace bake
