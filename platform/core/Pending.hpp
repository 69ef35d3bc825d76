#pragma once

#include "platform/core/Release.hpp"

#include <memory>
#include <vector>

namespace platform {

/// Something that will be called later unless it is cancelled first: a listener, a timer or a tween.
/// Cancelling only marks it. Whoever keeps it drops it afterwards, so that none is destroyed under its own call.
class Pending {
public:
    enum class Kind { Listener, Timer, Tween };

    explicit Pending(Kind kind);
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() { cancel(); }

    [[nodiscard]] bool isActive() const { return _active; }
    void cancel();

    /// How many of that kind are active, for finding leaks.
    [[nodiscard]] static int count(Kind kind);

private:
    Kind _kind;
    bool _active = true;
};

/// Refers to one listener or timer. It need not be kept: the owner's Lifetime does the cancelling that matters.
class PendingHandle {
public:
    PendingHandle() = default;
    explicit PendingHandle(std::weak_ptr<Pending> pending) : _pending(std::move(pending)) {}

    [[nodiscard]] bool isActive() const;
    /// Harmless on an empty handle, and on one whose callback has come or gone.
    void cancel() const;

private:
    std::weak_ptr<Pending> _pending;
};

using Connection = PendingHandle;
using Timer = PendingHandle;

/// Takes the cancelled entries out of a list. They go at the end of the tick: destroying what their callbacks
/// captured may run any code, even code that changes the list.
template <typename Entry>
void dropCancelled(std::vector<std::shared_ptr<Entry>>& entries) {
    for (auto& entry : entries) {
        if (!entry->isActive()) {
            releaseLater(std::move(entry));
            entry = nullptr;
        }
    }
    std::erase(entries, nullptr);
}

} // namespace platform
