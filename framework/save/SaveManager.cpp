/*
 * Holds the save method and the slots read from it in one state that all calls share. The slots
 * are absent until the first access loads them, and reads are then answered from memory. A write
 * changes the list there and hands the whole of it to the method.
 */
#include "framework/save/SaveManager.hpp"

#include "platform/amf/Traits.hpp"

#include <stdexcept>

namespace com::pellbrook::save {

namespace {

struct State {
    std::unique_ptr<AbstractSaveMethod> method = std::make_unique<AbstractSaveMethod>();
    std::optional<SaveSlots> slots;
};

State& state() {
    static State instance;
    return instance;
}

SaveSlots& loadedSlots() {
    if (!state().slots) {
        SaveManager::loadAllSlots();
    }
    return *state().slots;
}

} // namespace

AbstractSaveMethod& SaveManager::saveMethod() {
    return *state().method;
}

void SaveManager::setSaveMethod(std::unique_ptr<AbstractSaveMethod> method) {
    // The slots in memory go with the old method, so any saved under the base method, which keeps
    // nothing, are lost.
    state() = State{std::move(method)};
}

bool SaveManager::hasSaveData() {
    return state().slots && !state().slots->empty();
}

void SaveManager::saveToSlot(std::optional<Bytes> bytes, int slot) {
    if (slot < 0) {
        throw std::out_of_range("[SaveManager.saveToSlot] No slot " + std::to_string(slot));
    }
    const auto index = static_cast<std::size_t>(slot);
    SaveSlots& slots = loadedSlots();
    // The list never shrinks: with 2 slots, saving to slot 4 makes 5, and slots 2 and 3 are empty.
    slots.resize(std::max(slots.size(), index + 1));
    slots[index] = std::move(bytes);
    saveAllSlots();
}

std::optional<Bytes> SaveManager::loadFromSlot(int slot) {
    return slotHasData(slot) ? loadedSlots()[slot] : std::nullopt;
}

bool SaveManager::slotHasData(int slot) {
    const SaveSlots& slots = loadedSlots();
    return slot >= 0 && slot < std::ssize(slots) && slots[slot].has_value();
}

void SaveManager::saveAllSlots() {
    saveMethod().saveSlots(loadedSlots());
}

void SaveManager::loadAllSlots() {
    amf::registerClassAlias(amf::BYTES_ALIAS);
    amf::registerClassAlias(amf::ARRAY_ALIAS);
    // No list becomes an empty one, so `loadedSlots` has something to return and does not load
    // again.
    state().slots = saveMethod().loadSlots().value_or(SaveSlots{});
}

} // namespace com::pellbrook::save
