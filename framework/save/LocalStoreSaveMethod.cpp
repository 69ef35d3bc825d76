/*
 * Keeps the save slots as one AMF list in a property of a local-store record, with null for an
 * empty slot. Loading passes the store a check to judge a record by, turns the list into slots and
 * writes them straight back. Saving replaces the whole list and flushes the record.
 */
#include "framework/save/LocalStoreSaveMethod.hpp"

#include "platform/storage/LocalStore.hpp"

#include <algorithm>

namespace com::pellbrook::save {

namespace {

constexpr std::string_view SLOTS_PROPERTY = "saveSlots";

bool isSlotList(const amf::Value& value) {
    const auto isSlot = [](const amf::Value& slot) { return slot.isNull() || slot.as<Bytes>() != nullptr; };
    return value.as<amf::Array>() != nullptr && std::ranges::all_of(value.items(), isSlot);
}

SaveSlots slotsIn(const amf::Value& list) {
    SaveSlots slots;
    for (const amf::Value& slot : list.items()) {
        const auto* bytes = slot.as<Bytes>();
        slots.push_back(bytes != nullptr ? std::optional(*bytes) : std::nullopt);
    }
    return slots;
}

} // namespace

std::optional<SaveSlots> LocalStoreSaveMethod::loadSlots() {
    // A record always holds its list: without one it is damaged, and its backup is read.
    const auto check = [this](const amf::Object& properties) -> std::optional<std::string> {
        const amf::Value& list = properties[SLOTS_PROPERTY];
        if (list.isNull()) {
            return "it has no list of save slots";
        }
        if (!isSlotList(list)) {
            return "its list of save slots is damaged";
        }
        // The caller's check sees only a list whose entries are all bytes or null; `slotsIn` would
        // pass off anything else as an empty slot.
        return slotCheck() ? slotCheck()(slotsIn(list)) : std::nullopt;
    };
    const SaveSlots slots = slotsIn(storage::LocalStore::open(location(), check).get(SLOTS_PROPERTY));
    // Keeps the rule that `check` relies on: a record that has been loaded once holds a list, even
    // if an empty one.
    saveSlots(slots);
    return slots;
}

std::optional<Bytes> LocalStoreSaveMethod::slotIn(const amf::Object& record, int slot) {
    const amf::Value& list = record[SLOTS_PROPERTY];
    // The range is tested before the cast, since a negative slot would turn into a huge index.
    // With 3 entries, slots 0 to 2 pass.
    if (!isSlotList(list) || slot < 0 || std::ssize(list.items()) <= slot) {
        return std::nullopt;
    }
    return slotsIn(list)[static_cast<std::size_t>(slot)];
}

void LocalStoreSaveMethod::saveSlots(const SaveSlots& slots) {
    amf::Array list;
    for (const std::optional<Bytes>& slot : slots) {
        list.items.push_back(slot ? amf::Value(*slot) : amf::Value());
    }
    storage::Record& record = storage::LocalStore::open(location());
    record.set(SLOTS_PROPERTY, std::move(list));
    record.flush();
}

} // namespace com::pellbrook::save
