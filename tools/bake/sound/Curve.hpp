#pragma once

#include "tools/bake/source/Element.hpp"

#include <string_view>
#include <vector>

namespace bake {

/// The one or more numbers of an attribute.
[[nodiscard]] std::vector<double> numberList(const Element& element, std::string_view name, std::string_view fallback);

/// A value that changes while a layer sounds. "300 900 400" spreads its values evenly over the layer's length;
/// "0:300 0.1:900 0.5:400" gives each its time in seconds.
class Curve {
public:
    /// A frequency glides by equal intervals, where an amount moves by equal steps.
    enum class Kind { Amount, Frequency };

    Curve(const Element& element, std::string_view name, std::string_view fallback, double length, Kind kind);

    [[nodiscard]] double at(double time) const;

private:
    struct Key {
        double time;
        double value;
    };

    std::vector<Key> _keys;
    Kind _kind;
};

} // namespace bake
