#pragma once

#include "tools/bake/source/Element.hpp"
#include "tools/bake/source/Expression.hpp"

#include <functional>
#include <map>

namespace bake {

/// The values, parts and tables that one stretch of a source can name. What it lacks is sought in its parent.
class Scope : public Environment {
public:
    /// Elements, and the scope in which they were written: the body of a part, or the content of its use.
    struct Passage {
        const Element* element = nullptr;
        const Scope* scope = nullptr;
    };

    explicit Scope(const Scope* parent = nullptr) : _parent(parent) {}

    [[nodiscard]] std::optional<Value> variable(std::string_view name) const override;
    [[nodiscard]] const Table* table(std::string_view name) const override;
    [[nodiscard]] const Passage* part(std::string_view name) const;
    /// The use of the innermost part; null outside any.
    [[nodiscard]] const Passage* slot() const;

    /// Takes over the other scope's names, in place of any of its own.
    void adopt(const Scope& other);

    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, Table, std::less<>> tables;
    std::map<std::string, Passage, std::less<>> parts;
    std::optional<Passage> use;
    /// Asked for the tables that no source defines.
    std::function<const Table*(std::string_view)> builtInTable;

private:
    const Scope* _parent;
};

} // namespace bake
