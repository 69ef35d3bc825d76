#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace com::marrowjet::haf {

/// A score, a balance or a count. It is used like an `int`, but sums stop at the ends of the range instead of
/// overflowing, so that no run and no saved game can turn a fortune into a debt.
class Counter {
public:
    constexpr Counter(std::int64_t value = 0)
        : _value(static_cast<int>(
              std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))) {}

    constexpr operator int() const { return _value; }
    [[nodiscard]] constexpr int value() const { return _value; }

    constexpr Counter& operator+=(int amount) { return *this = std::int64_t{_value} + amount; }
    constexpr Counter& operator-=(int amount) { return *this = std::int64_t{_value} - amount; }
    constexpr Counter& operator*=(int factor) { return *this = std::int64_t{_value} * factor; }
    constexpr Counter& operator++() { return *this += 1; }
    constexpr Counter& operator--() { return *this -= 1; }

private:
    int _value;
};

/// Arithmetic among these stays a `Counter`; with a real it is the language's own.
template <typename Operand>
concept CounterOperand = std::same_as<Operand, Counter> || std::same_as<Operand, int>;

template <CounterOperand Left, CounterOperand Right>
constexpr Counter operator+(Left left, Right right) {
    return Counter(left) += right;
}

template <CounterOperand Left, CounterOperand Right>
constexpr Counter operator-(Left left, Right right) {
    return Counter(left) -= right;
}

template <CounterOperand Left, CounterOperand Right>
constexpr Counter operator*(Left left, Right right) {
    return Counter(left) *= right;
}

} // namespace com::marrowjet::haf
