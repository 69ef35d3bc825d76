/*
 * Shows a line of figures over a backing, rewritten once at least half a second has passed since
 * the last time. The rate is an average over that stretch, while the draw calls are those of the
 * latest frame alone.
 */
#include "platform/gpu/StatsPanel.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/gpu/Image.hpp"
#include "platform/gpu/TextField.hpp"

#include <cmath>

namespace platform::gpu {
namespace {

constexpr double WIDTH = 240;
constexpr double HEIGHT = 24;
constexpr std::uint32_t BACKING = 0xCC000000;
constexpr Seconds REFRESH_PERIOD{0.5};
constexpr std::size_t MEGABYTE = 1 << 20;

} // namespace

StatsPanel::StatsPanel() {
    add<Image>(Texture::fromColour(BACKING, WIDTH, HEIGHT));
    _text = add<TextField>(WIDTH, HEIGHT, "", TextFormat{.size = 14, .colour = WHITE});
}

// 31 frames in 0.52 seconds show as 60 fps.
void StatsPanel::countFrame(int drawCalls) {
    ++_frames;
    const Seconds elapsed = Clock::wall() - _countingSince;
    if (elapsed >= REFRESH_PERIOD) {
        _text->setText(joinWords(std::round(_frames / elapsed.count()), "fps ", drawCalls, "draws ",
                                 Texture::totalBytes() / MEGABYTE, "MB"));
        _countingSince += elapsed;
        _frames = 0;
    }
}

} // namespace platform::gpu
