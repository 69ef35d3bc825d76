/*
 * Evaluates the small expression language of source files and replaces expressions inside texts.
 * tokenise cuts a text into views, and Evaluator walks them once by recursive descent, computing
 * values on the way without building a tree. evaluate wraps it and adds the expression to the
 * message of an error; interpolate calls evaluate for each pair of braces. bindFormula uses the
 * tokens alone: it writes known values into a formula without computing it. Names are looked up
 * through the Environment that the caller passes in.
 */
#include "tools/bake/source/Expression.hpp"

#include "tools/bake/source/Words.hpp"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

/// From the loosest to the tightest.
constexpr std::array<std::string_view, 5> BINARY_OPERATORS{"or", "and", "== != > >= < <= lt le gt ge", "+ -", "* / %"};
// The index of the comparisons in the list above. Levels below it are the logical operators, which
// may skip their right side, so it must move along if a level is added before it.
constexpr std::size_t COMPARISON_LEVEL = 2;

// The dot keeps "0.5" and "p.index" in one token. A minus sign is not included, so "a-b" is a
// subtraction.
bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '#';
}

/// Words (numbers, names, colours), quoted texts and operators.
std::vector<std::string_view> tokenise(std::string_view text) {
    // The tokens are views, so the text must outlive them.
    std::vector<std::string_view> tokens;
    for (auto start = text.find_first_not_of(BLANKS); start != std::string_view::npos;) {
        std::size_t end = start + 1;
        if (text[start] == '\'') {
            // A missing closing quote gives npos, and adding 1 wraps that to 0. The quotes stay in
            // the token, which is how operand later tells a text from a name.
            end = text.find('\'', end) + 1;
            if (end == 0) {
                throw std::invalid_argument("a quoted text does not end");
            }
        } else if (isWordCharacter(text[start])) {
            while (end < text.size() && isWordCharacter(text[end])) {
                ++end;
            }
        } else if (isAmong(text.substr(start, 2), "== != <= >=")) {
            ++end;
        }
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(BLANKS, end);
    }
    return tokens;
}

Value truth(bool holds) {
    return holds ? 1.0 : 0.0;
}

Value applyToNumbers(std::string_view operation, double a, double b) {
    if (operation == "+" || operation == "-") {
        return operation == "+" ? a + b : a - b;
    }
    if (operation == "*") {
        return a * b;
    }
    if (operation == "/" || operation == "%") {
        if (b == 0) {
            throw std::invalid_argument("division by zero");
        }
        // The remainder takes the sign of the divisor, unlike fmod: -1 % 3 is -1 - 3 * -1 = 2, so
        // negative indices wrap round as well.
        return operation == "/" ? a / b : a - b * std::floor(a / b);
    }
    // Picks the comparisons that hold for this order of a and b, then asks whether the operation
    // is among them. For 2 and 3, "<=" is in the list and gives 1, while "==" is not and gives 0.
    const std::string_view holdingOperations = a < b ? "< <= lt le !=" : a > b ? "> >= gt ge !=" : "<= >= le ge ==";
    return truth(isAmong(operation, holdingOperations));
}

Value applyBinary(std::string_view operation, const Value& a, const Value& b) {
    // Numbers take precedence even when written as texts: '1' + '2' is 3, but 'a' + 1 is "a1".
    // Other operations on a text that is no number fall through to number(), which raises the
    // error.
    if (!a.asNumber() || !b.asNumber()) {
        if (operation == "+") {
            return a.text() + b.text();
        }
        if (operation == "==" || operation == "!=") {
            return truth((a.text() == b.text()) == (operation == "=="));
        }
    }
    return applyToNumbers(operation, a.number(), b.number());
}

/// Evaluates as it parses. A branch that is not taken is parsed with `live` off, and can raise only syntax errors.
class Evaluator {
public:
    // Keeps views of the expression and a reference to the environment, so both must outlive the
    // evaluator.
    Evaluator(std::string_view expression, const Environment& environment)
        : _tokens(tokenise(expression)), _environment(environment) {}

    Value whole() {
        Value value = conditional(true);
        // Catches leftovers: in "1 2" the first token is a whole expression and the 2 is out of
        // place.
        if (_next < _tokens.size()) {
            throw std::invalid_argument(fmt::format("\"{}\" is out of place", _tokens[_next]));
        }
        return value;
    }

private:
    Value conditional(bool live) {
        Value test = binary(0, live);
        if (!accept("?")) {
            return test;
        }
        // Both branches must be parsed to move past their tokens, but at most one is live. In "n
        // == 0 ? 0 : 6 / n" with n = 0, the division is read and never carried out.
        const Value ifTrue = conditional(live && test.isTrue());
        expect(":");
        const Value ifFalse = conditional(live && !test.isTrue());
        return test.isTrue() ? ifTrue : ifFalse;
    }

    // Each level gets its operands from the next tighter one, and the loop groups from the left:
    // 10 - 4 - 3 is (10 - 4) - 3 = 3.
    Value binary(std::size_t level, bool live) {
        if (level == BINARY_OPERATORS.size()) {
            return operand(live);
        }
        if (level == COMPARISON_LEVEL && accept("not")) {
            // Stays on the same level, so not covers a whole comparison: "not a == b" means not (a
            // == b), and "not a and b" means (not a) and b.
            return truth(!binary(level, live).isTrue());
        }
        Value left = binary(level + 1, live);
        while (_next < _tokens.size() && isAmong(_tokens[_next], BINARY_OPERATORS[level])) {
            const std::string_view operation = _tokens[_next++];
            if (level < COMPARISON_LEVEL) {
                // A true left side decides an or, a false one decides an and. The result is one of
                // the operands rather than 1 or 0, so "0 or 5" gives 5 and an empty name can be
                // replaced by "name or 'none'".
                const bool decided = left.isTrue() == (operation == "or");
                const Value right = binary(level + 1, live && !decided);
                left = decided ? left : right;
            } else {
                const Value right = binary(level + 1, live);
                left = live ? applyBinary(operation, left, right) : Value();
            }
        }
        return left;
    }

    Value operand(bool live) {
        if (_next == _tokens.size()) {
            throw std::invalid_argument("a value is missing at the end");
        }
        const std::string_view token = _tokens[_next++];
        // The sign takes a single operand, so it binds tighter than any binary operator.
        if (token == "-") {
            const Value value = operand(live);
            return live ? -value.number() : 0.0;
        }
        if (token == "(") {
            Value value = conditional(live);
            expect(")");
            return value;
        }
        if (token.front() == '\'') {
            return std::string(token.substr(1, token.size() - 2));
        }
        if (token.front() == '#') {
            return std::string(token);
        }
        if (!isWordCharacter(token.front())) {
            throw std::invalid_argument(fmt::format("a value is missing before \"{}\"", token));
        }
        // Tried before names, so a variable whose name reads as a number cannot be reached.
        if (const auto number = parseNumber(token)) {
            return *number;
        }
        return accept("(") ? call(token, live) : variable(token, live);
    }

    Value call(std::string_view name, bool live) {
        std::vector<Value> arguments;
        if (!accept(")")) {
            do {
                arguments.push_back(conditional(live));
            } while (accept(","));
            expect(")");
        }
        // Without live the function is not even looked up; the arguments were parsed only to move
        // past them.
        return live ? callFunction(name, arguments, _environment) : Value();
    }

    [[nodiscard]] Value variable(std::string_view name, bool live) const {
        // A name that is not live gets a placeholder, so "0 and missing" gives 0 even when missing
        // is unknown.
        auto value = live ? _environment.variable(name) : Value();
        if (!value) {
            throw std::invalid_argument(fmt::format("\"{}\" is not known here", name));
        }
        return std::move(*value);
    }

    bool accept(std::string_view token) {
        const bool matches = _next < _tokens.size() && _tokens[_next] == token;
        _next += matches ? 1 : 0;
        return matches;
    }

    void expect(std::string_view token) {
        if (!accept(token)) {
            throw std::invalid_argument(fmt::format("\"{}\" is missing", token));
        }
    }

    std::vector<std::string_view> _tokens;
    // The first token not yet read. It only moves forward.
    std::size_t _next = 0;
    const Environment& _environment;
};

} // namespace

std::optional<double> Value::asNumber() const {
    const double* number = std::get_if<double>(&_content);
    return number != nullptr ? *number : parseNumber(std::get<std::string>(_content));
}

double Value::number() const {
    const auto value = asNumber();
    if (!value) {
        throw std::invalid_argument("\"" + text() + "\" is not a number");
    }
    return *value;
}

std::string Value::text() const {
    const double* number = std::get_if<double>(&_content);
    return number != nullptr ? formatNumber(*number) : std::get<std::string>(_content);
}

bool Value::isTrue() const {
    const auto value = asNumber();
    // The text '0' reads as a number and is therefore false; a text such as 'no' is true.
    return value ? *value != 0 : !text().empty();
}

Value evaluate(std::string_view expression, const Environment& environment) {
    try {
        Value value = Evaluator(expression, environment).whole();
        // Texts that are no numbers count as 0 here and pass; infinity and NaN, such as from
        // sqrt(-1), are refused.
        if (!std::isfinite(value.asNumber().value_or(0))) {
            throw std::invalid_argument("the result is not a finite number");
        }
        return value;
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("{}, in: {}", error.what(), expression));
    }
}

std::string interpolate(std::string_view text, const Environment& environment) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the expression, so braces do not nest. Results are not
        // searched for braces again. "a{1 + 1}b" gives "a2b".
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::invalid_argument(fmt::format("\"}}\" is missing after: {}", text.substr(open)));
        }
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), environment).text();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

std::string bindFormula(std::string_view formula, const Environment& environment) {
    const std::vector<std::string_view> tokens = tokenise(formula);
    std::string bound;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // A word before a parenthesis is a function name and must stay, even if a variable has the
        // same name.
        const bool stays = isAmong(tokens[i], "f t") || (i + 1 < tokens.size() && tokens[i + 1] == "(");
        const auto value = stays ? std::nullopt : environment.variable(tokens[i]);
        // Quoted, a value with blanks or operators in it stays one token. Quoted tokens name no
        // ordinary variable, so a bound formula can be bound again.
        bound += value ? "'" + value->text() + "'" : std::string(tokens[i]);
        bound += ' ';
    }
    return bound;
}

const Table& tableNamed(const std::string& name, const Environment& environment) {
    const Table* table = environment.table(name);
    if (table == nullptr) {
        throw std::invalid_argument("there is no table \"" + name + "\"");
    }
    return *table;
}

} // namespace bake
