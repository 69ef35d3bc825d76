#pragma once

#include "tools/bake/source/Element.hpp"

namespace bake {

/// The value of one attribute on each frame of a timeline: a number, keys or a formula.
class Track {
public:
    Track(double constant = 0) : _values{constant}, _peak(constant) {}

    /// Reads the attribute of a group, shifted by the group's `delay`.
    Track(const Element& group, std::string_view attribute, double fallback, int frames);

    /// Frames count from 1.
    [[nodiscard]] double at(int frame) const { return _values[_values.size() > 1 ? frame - 1 : 0]; }
    [[nodiscard]] bool isConstant() const { return _values.size() == 1; }
    /// The largest magnitude that it was asked to reach; an easing's overshoot passes too quickly to count.
    [[nodiscard]] double peak() const { return _peak; }

private:
    void sampleKeys(std::string_view keys, int frames, double delay);
    void sampleFormula(std::string_view formula, int frames, double delay);

    std::vector<double> _values;
    double _peak = 0;
};

/// Frames as in "1-5 9 20-" or "10-40:5", those above `frames` left out. Raises `std::invalid_argument`.
[[nodiscard]] std::vector<int> parseFrames(std::string_view text, int frames);

} // namespace bake
