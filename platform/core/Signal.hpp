#pragma once

#include "platform/core/Lifetime.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// The part of a Signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() { removeAll(); }

    void removeAll();
    [[nodiscard]] bool hasListeners() const;
    /// Those that have not been removed.
    [[nodiscard]] std::size_t listenerCount() const;

protected:
    struct Slot : Pending {
        Slot() : Pending(Kind::Listener) {}

        int priority = 0;
        bool once = false;
    };

    struct Slots {
        std::vector<std::shared_ptr<Slot>> list;
        int walks = 0;

        /// Drops the removed and puts the rest in order, unless a dispatch is under way.
        void tidy();
    };

    /// One dispatch's way through the listeners that were there when it began. It outlives the signal if it must.
    class Walk {
    public:
        explicit Walk(const SignalBase& signal);
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk();

        /// The next listener to call, or null.
        Slot* next();

    private:
        std::shared_ptr<Slots> _slots;
        std::size_t _next = 0;
        std::size_t _end = 0;
    };

    Connection connect(Lifetime& owner, const std::shared_ptr<Slot>& slot);

private:
    std::shared_ptr<Slots> _slots; // null until someone listens
};

/// A list of listeners, each tied to its owner's Lifetime. `cancel()` on the Connection removes one earlier.
///
/// A listener may do anything, even destroy the signal. One that is added during a dispatch is not called by it;
/// one that is removed is skipped. Dispatching allocates nothing.
template <typename... Args>
class Signal : public SignalBase {
public:
    using Listener = std::function<void(Args...)>;

    /// Listeners of a higher priority are called first, equal ones in the order of their adding.
    Connection add(Lifetime& owner, Listener listener, int priority = 0) {
        return addSlot(owner, std::move(listener), priority, false);
    }

    Connection addOnce(Lifetime& owner, Listener listener) { return addSlot(owner, std::move(listener), 0, true); }

    void dispatch(Args... args) const {
        dispatchUntil([] { return false; }, args...);
    }

    /// Ends early as soon as `stopped()` is true.
    template <typename Predicate>
    void dispatchUntil(Predicate stopped, Args... args) const {
        Walk walk(*this);
        while (Slot* slot = stopped() ? nullptr : walk.next()) {
            static_cast<TypedSlot*>(slot)->listener(args...);
        }
    }

private:
    struct TypedSlot : Slot {
        Listener listener;
    };

    Connection addSlot(Lifetime& owner, Listener listener, int priority, bool once) {
        const auto slot = std::make_shared<TypedSlot>();
        slot->listener = std::move(listener);
        slot->priority = priority;
        slot->once = once;
        return connect(owner, slot);
    }
};

} // namespace platform
