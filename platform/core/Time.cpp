#include "platform/core/Time.hpp"

namespace platform {
namespace {

long tickCount = 0;

} // namespace

Milliseconds Clock::now() {
    // Multiplying first keeps whole seconds exact.
    return Milliseconds{static_cast<double>(tickCount) * 1000 / TICKS_PER_SECOND};
}

long Clock::ticks() {
    return tickCount;
}

Milliseconds Clock::wall() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

void Clock::advance() {
    ++tickCount;
}

} // namespace platform
