/*
 * Keeps a count of active entries for each kind, raised on construction and lowered on cancelling.
 * Handles refer weakly, so they never prolong an entry's life.
 */
#include "platform/core/Pending.hpp"

#include <array>
#include <atomic>

namespace platform {
namespace {

std::atomic<int>& counter(Pending::Kind kind) {
    static std::array<std::atomic<int>, 3> counters{};
    return counters[static_cast<std::size_t>(kind)];
}

} // namespace

Pending::Pending(Kind kind) : _kind(kind) {
    ++counter(kind);
}

void Pending::cancel() {
    // The destructor cancels too; this test makes the count drop only once for each entry.
    if (_active) {
        _active = false;
        --counter(_kind);
    }
}

int Pending::count(Kind kind) {
    return counter(kind);
}

bool PendingHandle::isActive() const {
    const auto pending = _pending.lock();
    return pending && pending->isActive();
}

void PendingHandle::cancel() const {
    if (const auto pending = _pending.lock()) {
        pending->cancel();
    }
}

} // namespace platform
