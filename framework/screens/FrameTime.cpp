/*
 * Takes a frame's length from two clock readings; without an earlier one the difference is 0,
 * raised to 1.
 */
#include "framework/screens/FrameTime.hpp"

#include <algorithm>

namespace com::pellbrook::screens {

void FrameTime::update() {
    const auto now = static_cast<std::int64_t>(Clock::now().count());
    _timeDiff = std::max(1, static_cast<int>(now - _lastTime.value_or(now)));
    _lastTime = now;
}

} // namespace com::pellbrook::screens
