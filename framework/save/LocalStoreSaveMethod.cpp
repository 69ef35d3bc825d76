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

} // namespace

std::optional<SaveSlots> LocalStoreSaveMethod::loadSlots() {
    const amf::Value stored = storage::LocalStore::open(location()).get(SLOTS_PROPERTY);
    if (!stored.isNull() && !isSlotList(stored)) {
        keepDamagedCopy();
    }
    SaveSlots slots;
    for (const amf::Value& slot : stored.items()) {
        const auto* bytes = slot.as<Bytes>();
        slots.push_back(bytes != nullptr ? std::optional(*bytes) : std::nullopt);
    }
    saveSlots(slots);
    return slots;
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

void LocalStoreSaveMethod::keepDamagedCopy() {
    storage::LocalStore::open(location()).keepDamagedCopy();
}

} // namespace com::pellbrook::save
