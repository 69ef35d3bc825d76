/*
 * Keeps a signal's listeners in a shared block and walks them during a dispatch. Removal only
 * marks a slot; tidy drops and sorts later, when no walk is counted, so indices stay valid while
 * listeners run.
 */
#include "platform/core/Signal.hpp"

#include <algorithm>

namespace platform {

void SignalBase::removeAll() {
    if (_slots) {
        for (const auto& slot : _slots->list) {
            slot->cancel();
        }
    }
}

bool SignalBase::hasListeners() const {
    return _slots &&
           std::any_of(_slots->list.begin(), _slots->list.end(), [](const auto& slot) { return slot->isActive(); });
}

std::size_t SignalBase::listenerCount() const {
    if (!_slots) {
        return 0;
    }
    const auto isActive = [](const auto& slot) { return slot->isActive(); };
    return static_cast<std::size_t>(std::ranges::count_if(_slots->list, isActive));
}

Connection SignalBase::connect(Lifetime& owner, const std::shared_ptr<Slot>& slot) {
    if (!_slots) {
        _slots = std::make_shared<Slots>();
    }
    // During a dispatch the slot lands at or beyond the walk's end, so that walk does not reach
    // it.
    _slots->list.push_back(slot);
    _slots->tidy();
    return owner.tie(slot);
}

void SignalBase::Slots::tidy() {
    if (walks > 0) {
        return;
    }
    dropCancelled(list);
    // Stable sorting keeps equal priorities in order of adding: 0, 5, 0 becomes 5, 0, 0 with the
    // zeros unswapped.
    const auto comesFirst = [](const auto& a, const auto& b) { return a->priority > b->priority; };
    if (!std::is_sorted(list.begin(), list.end(), comesFirst)) {
        std::stable_sort(list.begin(), list.end(), comesFirst);
    }
}

SignalBase::Walk::Walk(const SignalBase& signal) : _slots(signal._slots) {
    if (_slots) {
        ++_slots->walks;
        _end = _slots->list.size();
    }
}

SignalBase::Walk::~Walk() {
    if (_slots) {
        // Dispatches can nest, so only the last walk to finish brings the count to 0 and lets tidy
        // work.
        --_slots->walks;
        _slots->tidy();
    }
}

SignalBase::Slot* SignalBase::Walk::next() {
    while (_next < _end) {
        Slot& slot = *_slots->list[_next++];
        if (slot.isActive()) {
            if (slot.once) {
                // Cancelled before its call, so a nested dispatch skips it. The list still holds
                // the slot until the walk ends, which keeps the returned pointer valid.
                slot.cancel();
            }
            return &slot;
        }
    }
    return nullptr;
}

} // namespace platform
