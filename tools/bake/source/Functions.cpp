/*
 * Supplies the functions that expressions can call. callFunction finds the name in a table, checks
 * the number of arguments and only then runs the entry, which reads its arguments through Call.
 * Because of this order the entries index their arguments without checks of their own. Arguments
 * of the wrong kind raise an error when they are converted to a number or a table.
 */
#include "tools/bake/jobs/Files.hpp"
#include "tools/bake/source/Colour.hpp"
#include "tools/bake/source/Easing.hpp"
#include "tools/bake/source/Expression.hpp"
#include "tools/bake/source/Words.hpp"
#include "tools/bake/svg/Typeface.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
// Radians in one degree. sin, cos and atan2 work in degrees for the caller, while wave counts in
// whole turns, so wave(0.25) is 1.
constexpr double DEGREE = TURN / 360;
// Marks one argument or more. As 0 is taken for this, the table cannot describe a function without
// arguments.
constexpr std::size_t ANY_NUMBER = 0;

// Refers to the arguments and the environment without owning them, so it must not outlive the
// call. The accessors convert on demand, and the index must be below the checked arity.
struct Call {
    std::span<const Value> arguments;
    const Environment& environment;

    [[nodiscard]] double operator[](std::size_t i) const { return arguments[i].number(); }
    [[nodiscard]] std::string text(std::size_t i) const { return arguments[i].text(); }
    [[nodiscard]] Colour colour(std::size_t i) const { return Colour::parse(text(i)); }
    [[nodiscard]] const Table& table(std::size_t i) const { return tableNamed(text(i), environment); }
};

template <typename List>
const typename List::value_type& itemAt(const List& list, double index) {
    // Checked before the cast, because converting NaN or an out-of-range double to an integer is
    // undefined. The fraction is dropped: 1.9 gives item 1, while -0.5 is refused. An empty list
    // refuses every index.
    if (std::isnan(index) || index < 0 || index >= static_cast<double>(list.size())) {
        throw std::invalid_argument(fmt::format("there is no item {} among {}, counted from 0", index, list.size()));
    }
    return list[static_cast<std::size_t>(index)];
}

Value smallest(const Call& call) {
    // Compared as numbers, but returned as given, so a text keeps its spelling. The range must not
    // be empty, which callFunction ensures.
    return std::ranges::min(call.arguments, {}, &Value::number);
}

Value largest(const Call& call) {
    return std::ranges::max(call.arguments, {}, &Value::number);
}

Value random(const Call& call) {
    std::string seed;
    for (const Value& argument : call.arguments) {
        // The separator keeps the arguments apart: without it, 1, 23 and 12, 3 would give the same
        // seed.
        seed += argument.text() + ",";
    }
    // Hashed twice: once leaves the hashes of neighbouring numbers alike in their leading digits.
    constexpr int DIGITS = 6;
    // Six hexadecimal digits are 24 bits, scaled by 2 to the power of -24 into the range from 0 up
    // to but not including 1: 800000 gives 0.5. The same arguments give the same number, so
    // repeated runs agree.
    return std::ldexp(std::stoi(hashOf(hashOf(seed)).substr(0, DIGITS), nullptr, 16), -4 * DIGITS);
}

Value upper(const Call& call) {
    std::string text = call.text(0);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

Value cell(const Call& call) {
    // The row is counted from 0 and the column is given by name. Both names are texts, so in an
    // expression they need quotes unless a variable holds them.
    const Row& row = itemAt(call.table(0), call[1]);
    const auto found = row.find(call.text(2));
    if (found == row.end()) {
        throw std::invalid_argument(fmt::format("the table \"{}\" has no column \"{}\"", call.text(0), call.text(2)));
    }
    return found->second;
}

struct Function {
    std::string_view name;
    std::size_t arity;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    Value (*apply)(const Call&);
};

// clamp takes the value, then the lower and the upper bound. frac is never negative: frac(-0.25)
// is -0.25 + 1 = 0.75. pad fills with zeros on the left, so pad(7, 3) is "007". word and letter
// pick from a temporary list, which is fine because the Value is made before that list is
// destroyed.
constexpr Function FUNCTIONS[]{
    {"sin", 1, [](const Call& c) -> Value { return std::sin(c[0] * DEGREE); }},
    {"cos", 1, [](const Call& c) -> Value { return std::cos(c[0] * DEGREE); }},
    {"atan2", 2, [](const Call& c) -> Value { return std::atan2(c[0], c[1]) / DEGREE; }},
    {"sqrt", 1, [](const Call& c) -> Value { return std::sqrt(c[0]); }},
    {"pow", 2, [](const Call& c) -> Value { return std::pow(c[0], c[1]); }},
    {"abs", 1, [](const Call& c) -> Value { return std::abs(c[0]); }},
    {"floor", 1, [](const Call& c) -> Value { return std::floor(c[0]); }},
    {"ceil", 1, [](const Call& c) -> Value { return std::ceil(c[0]); }},
    {"round", 1, [](const Call& c) -> Value { return std::round(c[0]); }},
    {"min", ANY_NUMBER, smallest},
    {"max", ANY_NUMBER, largest},
    {"clamp", 3, [](const Call& c) -> Value { return std::min(std::max(c[0], c[1]), c[2]); }},
    {"lerp", 3, [](const Call& c) -> Value { return std::lerp(c[0], c[1], c[2]); }},
    {"wave", 1, [](const Call& c) -> Value { return std::sin(c[0] * TURN); }},
    {"frac", 1, [](const Call& c) -> Value { return c[0] - std::floor(c[0]); }},
    {"ease", 2, [](const Call& c) -> Value { return easingNamed(c.text(0))(std::clamp(c[1], 0.0, 1.0)); }},
    {"random", ANY_NUMBER, random},
    {"mix", 3, [](const Call& c) -> Value { return c.colour(0).towards(c.colour(1), c[2]).text(); }},
    {"lighten", 2, [](const Call& c) -> Value { return c.colour(0).towards(Colour::parse("#fff"), c[1]).text(); }},
    {"darken", 2, [](const Call& c) -> Value { return c.colour(0).towards(Colour::parse(INK), c[1]).text(); }},
    {"word", 2, [](const Call& c) -> Value { return itemAt(split(c.text(0), BLANKS_AND_COMMAS), c[1]); }},
    {"letter", 2, [](const Call& c) -> Value { return itemAt(letters(c.text(0)), c[1]); }},
    {"length", 1, [](const Call& c) -> Value { return static_cast<double>(letters(c.text(0)).size()); }},
    {"upper", 1, upper},
    {"pad", 2, [](const Call& c) -> Value { return fmt::format("{:0>{}}", c.text(0), std::lround(std::abs(c[1]))); }},
    {"width", 2, [](const Call& c) -> Value { return Typeface::house().width(c.text(0)) * c[1]; }},
    {"cell", 3, cell},
    {"count", 1, [](const Call& c) -> Value { return static_cast<double>(c.table(0).size()); }},
};

} // namespace

Value callFunction(std::string_view name, std::span<const Value> arguments, const Environment& environment) {
    const auto* function = std::ranges::find(FUNCTIONS, name, &Function::name);
    if (function == std::end(FUNCTIONS)) {
        throw std::invalid_argument(fmt::format("there is no function \"{}\"", name));
    }
    // A fixed arity must match exactly; the others only need to have something to work on.
    if (function->arity == ANY_NUMBER ? arguments.empty() : arguments.size() != function->arity) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot take {} argument(s)", name, arguments.size()));
    }
    return function->apply({arguments, environment});
}

} // namespace bake
