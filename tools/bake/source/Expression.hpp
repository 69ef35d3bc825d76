#pragma once

/// The arithmetic of source files; docs/art.md lists the operators and functions.
/// Every mistake is raised as `std::invalid_argument`, for the caller to say where it stands.

#include "tools/bake/source/Table.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace bake {

/// A number or a text. A text that reads as a number serves as one.
class Value {
public:
    Value(double number = 0) : _content(number) {}
    Value(std::string text) : _content(std::move(text)) {}

    [[nodiscard]] std::optional<double> asNumber() const;
    [[nodiscard]] double number() const;
    [[nodiscard]] std::string text() const;
    /// 0 and the empty text are false.
    [[nodiscard]] bool isTrue() const;

private:
    std::variant<double, std::string> _content;
};

/// What the names in an expression stand for.
class Environment {
public:
    virtual ~Environment() = default;

    [[nodiscard]] virtual std::optional<Value> variable(std::string_view name) const = 0;
    /// Null when there is no such table.
    [[nodiscard]] virtual const Table* table(std::string_view name) const = 0;
};

[[nodiscard]] Value evaluate(std::string_view expression, const Environment& environment);

/// The text with every "{expression}" replaced by its value.
[[nodiscard]] std::string interpolate(std::string_view text, const Environment& environment);

/// The formula with the variables that are known now written out, all but `f` and `t`.
[[nodiscard]] std::string bindFormula(std::string_view formula, const Environment& environment);

[[nodiscard]] Value callFunction(std::string_view name, std::span<const Value> arguments,
                                 const Environment& environment);

/// The table of that name, which must exist.
[[nodiscard]] const Table& tableNamed(const std::string& name, const Environment& environment);

} // namespace bake
