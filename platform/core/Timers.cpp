/*
 * Holds waiting callbacks in one list sorted by due time. Starting a timer inserts it at its
 * sorted place; each firing cuts the due ones off the front, runs them and then drops the
 * cancelled. Both find their place by a binary search that needs the list sorted.
 */
#include "platform/core/Timers.hpp"

#include <algorithm>

namespace platform {
namespace {

/// Keeps rounding from delaying a timer that is due exactly on a tick.
constexpr Milliseconds TOLERANCE{1e-6};

struct Entry : Pending {
    Entry(Milliseconds dueTime, Callback function)
        : Pending(Kind::Timer), due(dueTime), callback(std::move(function)) {}

    Milliseconds due;
    Callback callback;
};

std::vector<std::shared_ptr<Entry>> waiting; // by due time

auto firstAfter(Milliseconds time) {
    return std::partition_point(waiting.begin(), waiting.end(),
                                [time](const auto& entry) { return entry->due <= time; });
}

} // namespace

std::shared_ptr<Pending> Timers::start(Milliseconds delay, Callback callback) {
    const auto entry = std::make_shared<Entry>(Clock::now() + std::max(Milliseconds{0}, delay), std::move(callback));
    waiting.insert(firstAfter(entry->due), entry);
    return entry;
}

void Timers::fireDue() {
    const auto end = firstAfter(Clock::now() + TOLERANCE);
    // Copied out before the first call, since a callback may start timers and so change `waiting`.
    const std::vector<std::shared_ptr<Entry>> due(waiting.begin(), end);
    waiting.erase(waiting.begin(), end);
    for (const auto& entry : due) {
        if (entry->isActive()) {
            // Ended first, so the entry no longer counts as active while its callback runs.
            entry->cancel();
            entry->callback();
        }
    }
    dropCancelled(waiting);
}

} // namespace platform
