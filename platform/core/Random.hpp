#pragma once

#include <cstdint>

namespace platform {

/// A stream of random numbers that is the same on every machine for the same seed (SplitMix64).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [0, 1).
    double unit();
    /// Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * unit(); }
    /// One of 0 to count - 1.
    int below(int count) { return static_cast<int>(unit() * count); }

private:
    std::uint64_t _state;
};

/// The game's one stream, so that a seed and the input decide a whole run.
class Random {
public:
    static void seed(std::uint64_t seed) { _stream = RandomStream(seed); }

    static double unit() { return _stream.unit(); }
    static double between(double low, double high) { return _stream.between(low, high); }
    static int below(int count) { return _stream.below(count); }

private:
    static inline RandomStream _stream{1};
};

} // namespace platform
