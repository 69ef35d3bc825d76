#pragma once

#include "tools/bench/Floor.hpp"
#include "tools/bench/Stopwatch.hpp"
#include "tools/drive/Driver.hpp"

namespace bench {

/// Times every tick of a driven game. After some it also draws the frame, and then the floor, so that whatever else
/// the machine is doing slows both alike.
class FrameMeter {
public:
    struct Frames {
        std::vector<Cost> game; ///< The tick and the drawing.
        std::vector<Cost> floor;
    };

    struct Reading {
        Frames atRest;
        Frames changing; ///< During screen changes.
        Cost worstTick;
        std::size_t textureBytes = 0;
        int drawCalls = 0;
    };

    explicit FrameMeter(drive::Driver& driver);

    /// Plays a script. Outside screen changes, frames are drawn only if `watches`.
    void play(const std::string& script, bool watches);
    /// All that was measured since the last one.
    [[nodiscard]] Reading takeReading();

private:
    void afterTick();
    void drawBoth(const Cost& tick, Frames& frames);

    drive::Driver& _driver;
    Floor _floor;
    Stopwatch _tickWatch;
    Milliseconds _waitedBefore{0};
    Reading _reading;
    bool _watches = false;
    platform::Lifetime _lifetime;
};

} // namespace bench
