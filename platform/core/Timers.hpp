#pragma once

#include "platform/core/Lifetime.hpp"

namespace platform {

/// The queue behind Lifetime::after.
class Timers {
    friend class Lifetime;
    friend class Ticker;

    static std::shared_ptr<Pending> start(Milliseconds delay, Callback callback);
    /// Earliest first, and in the order of their starting when equal. Those they start wait for the next tick.
    static void fireDue();
};

} // namespace platform
