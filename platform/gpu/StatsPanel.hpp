#pragma once

#include "platform/core/Time.hpp"
#include "platform/gpu/Sprite.hpp"

namespace platform::gpu {

class TextField;

/// The frame rate, the draw calls and the texture memory, for developers.
class StatsPanel : public Sprite {
public:
    StatsPanel();

    /// Call once for each frame that is drawn.
    void countFrame(int drawCalls);

private:
    std::shared_ptr<TextField> _text;
    Milliseconds _countingSince = Clock::wall();
    int _frames = 0;
};

} // namespace platform::gpu
