#pragma once

#include "framework/Prelude.hpp"

#include <cstdint>
#include <optional>

namespace com::pellbrook::screens {

/// How long the last frame took on the game clock, in whole milliseconds and never less than one.
class FrameTime {
public:
    static void update();
    /// The next frame counts as 1 ms, however much time has passed.
    static void reset() { _lastTime.reset(); }

    [[nodiscard]] static int timeDiffInt() { return _timeDiff; }
    /// The same in seconds.
    [[nodiscard]] static double timeDiffNum() { return _timeDiff / 1000.0; }
    /// The clock at the last update, in milliseconds.
    [[nodiscard]] static std::int64_t timeInt() { return _lastTime.value_or(0); }

private:
    static inline std::optional<std::int64_t> _lastTime;
    static inline int _timeDiff = 1;
};

} // namespace com::pellbrook::screens
