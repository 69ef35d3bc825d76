/*
 * Ties pending calls to an owner in two ways: handles that are cancelled one by one, and a shared
 * token whose expiry silences guarded callbacks.
 */
#include "platform/core/Lifetime.hpp"

#include "platform/core/Timers.hpp"

namespace platform {

Lifetime& Lifetime::forever() {
    static Lifetime lifetime;
    return lifetime;
}

void Lifetime::end() {
    _token.reset();
    for (const PendingHandle& pending : _tied) {
        pending.cancel();
    }
    _tied.clear();
}

Timer Lifetime::after(Milliseconds delay, Callback callback) {
    return tie(Timers::start(delay, std::move(callback)));
}

std::weak_ptr<const void> Lifetime::token() {
    if (!_token) {
        // Made on demand. After end() a new token is made, so guards from before stay dead.
        _token = std::make_shared<char>();
    }
    return _token;
}

PendingHandle Lifetime::tie(const std::shared_ptr<Pending>& pending) {
    // Sweeps out dead handles only when the vector would have to grow, which keeps a long-lived
    // owner's list from filling with them.
    if (_tied.size() == _tied.capacity()) {
        std::erase_if(_tied, [](const PendingHandle& handle) { return !handle.isActive(); });
    }
    return _tied.emplace_back(pending);
}

} // namespace platform
