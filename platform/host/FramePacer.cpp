#include "platform/host/FramePacer.hpp"

#include <algorithm>
#include <cmath>

namespace platform::host {
namespace {

constexpr double SNAP_RANGE = 0.01;
/// A frame that comes this much too early still gets its tick.
constexpr Milliseconds JITTER{3};

} // namespace

void FramePacer::setRefreshRate(double hertz) {
    _snaps = std::abs(hertz / TICKS_PER_SECOND - 1) <= SNAP_RANGE;
}

int FramePacer::ticksDue(Milliseconds elapsed) {
    _owed = std::min(_owed + elapsed, TICK * MAX_TICKS_PER_FRAME);
    const int ticks = static_cast<int>((_owed + JITTER) / TICK);
    _owed -= TICK * ticks;

    // Having had to wait means that the display is not what paces us, so there is nothing to snap to.
    if (_snaps && ticks > 0 && !_hasWaited) {
        _owed -= std::clamp(_owed, -TICK * SNAP_RANGE, TICK * SNAP_RANGE);
    }
    _hasWaited = ticks == 0;
    return ticks;
}

} // namespace platform::host
