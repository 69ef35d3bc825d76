#pragma once

#include "platform/core/Time.hpp"

#include <ctime>

namespace bench {

using platform::Milliseconds;

/// The processor time that a process, with all its threads, or a thread has used.
[[nodiscard]] inline Milliseconds processorTime(clockid_t whose) {
    timespec time{};
    clock_gettime(whose, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

/// In milliseconds. Other programs lengthen the elapsed time far more than the processor time.
struct Cost {
    double elapsed = 0;
    double processor = 0;

    Cost operator+(const Cost& other) const { return {elapsed + other.elapsed, processor + other.processor}; }
};

class Stopwatch {
public:
    explicit Stopwatch(clockid_t whose = CLOCK_PROCESS_CPUTIME_ID) : _whose(whose), _used(processorTime(whose)) {}

    [[nodiscard]] Cost cost() const {
        return {(platform::Clock::wall() - _start).count(), (processorTime(_whose) - _used).count()};
    }

private:
    clockid_t _whose;
    Milliseconds _used;
    Milliseconds _start = platform::Clock::wall();
};

} // namespace bench
