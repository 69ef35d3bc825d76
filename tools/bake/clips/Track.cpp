/*
 * Turns an attribute's text into one value per frame, worked out when the track is built so that
 * later lookups just index a vector. A plain number is stored once; keys and formulas are sampled
 * at frame - delay for frames 1 to `frames`. Parsing errors travel as `std::invalid_argument`
 * until the constructor reports them at the group.
 */
#include "tools/bake/clips/Track.hpp"

#include "tools/bake/source/Easing.hpp"
#include "tools/bake/source/Expression.hpp"
#include "tools/bake/source/Words.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// The easing shapes the way from the previous key to this one.
struct Key {
    double frame = 0;
    double value = 0;
    Easing easing = easingNamed("smooth");
};

double numberIn(const std::string& text) {
    return Value(text).number();
}

// A word with a colon adds a key, and one without sets the easing of the key before it: "1:0 10:1
// back" is two keys, the second reached with "back". An easing ahead of any key ends the loop with
// no keys, which raises the error below.
std::vector<Key> parseKeys(std::string_view text) {
    std::vector<Key> keys;
    for (const std::string& word : split(text, BLANKS_AND_COMMAS)) {
        if (const auto colon = word.find(':'); colon != std::string::npos) {
            keys.push_back({numberIn(word.substr(0, colon)), numberIn(word.substr(colon + 1))});
        } else if (!keys.empty()) {
            keys.back().easing = easingNamed(word);
        } else {
            break;
        }
    }
    if (keys.empty()) {
        throw std::invalid_argument("it should be a number, keys like \"1:0 10:1 back\" or a formula after \"=\"");
    }
    // valueAt() searches by bisection and needs this order. Equal frames are allowed and make a
    // jump, where the later key wins.
    if (!std::ranges::is_sorted(keys, {}, &Key::frame)) {
        throw std::invalid_argument("its keys are not in order of frame");
    }
    return keys;
}

// Holds the first value before the keys and the last one after them. Between 1:0 and 11:10, frame
// 6 passes (6 - 1) / (11 - 1) = 0.5 to the easing. The divisor is above zero, as `next` lies
// strictly after `frame`.
double valueAt(const std::vector<Key>& keys, double frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& previous = *std::prev(next);
    return std::lerp(previous.value, next->value,
                     next->easing((frame - previous.frame) / (next->frame - previous.frame)));
}

class Moment : public Environment {
public:
    Moment(double frame, int frames) : _frame(frame), _frames(frames) {}

    [[nodiscard]] std::optional<Value> variable(std::string_view name) const override {
        if (name == "f" || name == "t") {
            // Without a delay `t` starts at 0 and stops short of 1: over 10 frames it ends at 0.9.
            return name == "f" ? _frame : (_frame - 1) / _frames;
        }
        return std::nullopt;
    }
    [[nodiscard]] const Table* table(std::string_view /*name*/) const override { return nullptr; }

private:
    double _frame;
    int _frames;
};

} // namespace

Track::Track(const Element& group, std::string_view attribute, double fallback, int frames) {
    const std::string* text = group.find(attribute);
    if (const auto constant = text == nullptr ? fallback : parseNumber(*text)) {
        _values = {*constant};
        _peak = std::abs(*constant);
        return;
    }
    try {
        if (text->starts_with('=')) {
            sampleFormula(text->substr(1), frames, group.number("delay", 0));
        } else {
            sampleKeys(*text, frames, group.number("delay", 0));
        }
    } catch (const std::invalid_argument& error) {
        group.fail(fmt::format("{}=\"{}\": {}", attribute, *text, error.what()));
    }
    // A single stored value is what marks a track as constant. `frames` must be at least 1, or
    // there is no front value to compare.
    if (std::ranges::count(_values, _values.front()) == frames) {
        _values.resize(1);
    }
}

void Track::sampleKeys(std::string_view keys, int frames, double delay) {
    const std::vector<Key> parsed = parseKeys(keys);
    // The peak comes from the keys, not the samples, so it leaves out overshoot and counts a key
    // that falls between frames.
    for (const Key& key : parsed) {
        _peak = std::max(_peak, std::abs(key.value));
    }
    for (int frame = 1; frame <= frames; ++frame) {
        _values.push_back(valueAt(parsed, frame - delay));
    }
}

void Track::sampleFormula(std::string_view formula, int frames, double delay) {
    for (int frame = 1; frame <= frames; ++frame) {
        _values.push_back(evaluate(formula, Moment(frame - delay, frames)).number());
        _peak = std::max(_peak, std::abs(_values.back()));
    }
}

std::vector<int> parseFrames(std::string_view text, int frames) {
    const auto whole = [](const std::string& number) {
        // Clamped before the cast, since converting a double outside the range of int is
        // undefined.
        return static_cast<int>(std::clamp(std::round(numberIn(number)), 0.0, 1e6));
    };
    std::vector<int> result;
    for (const std::string& word : split(text, BLANKS_AND_COMMAS)) {
        const auto colon = word.find(':');
        const std::string range = word.substr(0, colon);
        const auto dash = range.find('-');
        // A step below 1 would keep the loop from ending.
        const int step = colon == std::string::npos ? 1 : std::max(1, whole(word.substr(colon + 1)));
        // A leading dash starts at 1 and a trailing one runs to the end, so "-5" is 1 to 5.
        // "10-40:5" gives 10, 15 and so on up to 40.
        const int first = dash == 0 ? 1 : whole(range.substr(0, dash));
        const int last = dash == std::string::npos ? first
                         : range.ends_with('-')    ? frames
                                                   : whole(range.substr(dash + 1));
        for (int frame = std::max(first, 1); frame <= std::min(last, frames); frame += step) {
            result.push_back(frame);
        }
    }
    return result;
}

} // namespace bake
