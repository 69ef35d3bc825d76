/*
 * Parses an attribute's words into plain numbers or timed keys, and reads values between those
 * keys. Both ways share one splitting step that refuses an empty list, so callers can count on at
 * least one entry. The constructor also insists on rising times and, for frequencies, on values
 * above 0. The lookup relies on all of this when it searches by halves and divides without checks
 * of its own.
 */
#include "tools/bake/sound/Curve.hpp"

#include "tools/bake/source/Words.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace bake {
namespace {

double numberIn(const Element& element, std::string_view word) {
    const std::optional<double> number = parseNumber(word);
    if (!number) {
        element.fail("\"" + std::string(word) + "\" is not a number");
    }
    return *number;
}

std::vector<std::string> wordsOfAttribute(const Element& element, std::string_view name, std::string_view fallback) {
    std::vector<std::string> words = split(element.text(name, fallback));
    if (words.empty()) {
        element.fail("<" + element.tag + "> needs a value for " + std::string(name));
    }
    return words;
}

} // namespace

std::vector<double> numberList(const Element& element, std::string_view name, std::string_view fallback) {
    std::vector<double> numbers;
    for (const std::string& word : wordsOfAttribute(element, name, fallback)) {
        numbers.push_back(numberIn(element, word));
    }
    return numbers;
}

Curve::Curve(const Element& element, std::string_view name, std::string_view fallback, double length, Kind kind)
    : _kind(kind) {
    const std::vector<std::string> words = wordsOfAttribute(element, name, fallback);
    // Three words over 2 seconds lie 1 second apart, at 0, 1 and 2. The lower bound of 1 keeps a
    // single word from dividing by zero.
    const double spacing = length / std::max(static_cast<double>(words.size()) - 1, 1.0);
    for (const std::string_view word : words) {
        const std::size_t colon = word.find(':');
        // A word without a time is placed by its position in the list, even when words with times
        // precede it.
        const Key key = colon == std::string_view::npos
                            ? Key{spacing * static_cast<double>(_keys.size()), numberIn(element, word)}
                            : Key{numberIn(element, word.substr(0, colon)), numberIn(element, word.substr(colon + 1))};
        if (!_keys.empty() && key.time <= _keys.back().time) {
            element.fail("the times of " + std::string(name) + " must rise");
        }
        if (kind == Kind::Frequency && key.value <= 0) {
            element.fail(std::string(name) + " must be above 0");
        }
        _keys.push_back(key);
    }
}

double Curve::at(double time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    // Outside the keys the value stands still: the first key's before it, the last key's after it.
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == _keys.end()) {
        return last.value;
    }
    const double share = (time - last.time) / (next->time - last.time);
    // Halfway from 200 to 800 a frequency is 200 * 4^0.5 = 400, while an amount is 500.
    return _kind == Kind::Frequency ? last.value * std::pow(next->value / last.value, share)
                                    : std::lerp(last.value, next->value, share);
}

} // namespace bake
