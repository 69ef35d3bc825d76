#include "platform/sound/detail/Limiter.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sound {
namespace {

/// The gain comes back from half in a tenth of a second.
constexpr double RELEASE_PER_FRAME = 5.0 / SAMPLE_RATE;

} // namespace

void Limiter::process(std::span<float> samples) {
    for (std::size_t at = 0; at < samples.size(); at += OUTPUT_CHANNELS) {
        const float left = samples[at];
        const float right = samples[at + 1];
        const double cut = heldCut(std::max(std::abs(left), std::abs(right)));
        _cutSum += cut - _slots[_next].cut;
        _slots[_next] = {{left, right}, cut};
        _next = (_next + 1) % LOOK_AHEAD;

        // Every cut in the mean is at least what the oldest frame needs, so the mean is too.
        const double gain = 1 - _cutSum / LOOK_AHEAD;
        samples[at] = static_cast<float>(_slots[_next].frame[0] * gain);
        samples[at + 1] = static_cast<float>(_slots[_next].frame[1] * gain);
    }
}

double Limiter::heldCut(double peak) {
    if (peak > CEILING) {
        _cut = std::max(_cut, 1 - CEILING / peak);
        _holdLeft = LOOK_AHEAD;
    } else if (_holdLeft > 0) {
        --_holdLeft;
    } else {
        _cut = std::max(_cut - RELEASE_PER_FRAME, 0.0);
    }
    return _cut;
}

} // namespace platform::sound
