#pragma once

#include "framework/save/AbstractSaveMethod.hpp"
#include "platform/amf/Value.hpp"

namespace com::pellbrook::save {

/// Keeps the slots in the property "saveSlots" of a local-store record, and flushes on every read and write.
/// Where the record's file has no good list of slots, or its slots fail the check, its backup is read. The store
/// reports a flush that fails, and the game goes on.
class LocalStoreSaveMethod : public AbstractSaveMethod {
public:
    using AbstractSaveMethod::AbstractSaveMethod;

    [[nodiscard]] std::optional<SaveSlots> loadSlots() override;
    void saveSlots(const SaveSlots& slots) override;

    /// What a record of this kind holds in the slot, read from its properties as they stand; none for an empty slot.
    [[nodiscard]] static std::optional<Bytes> slotIn(const amf::Object& record, int slot);
};

} // namespace com::pellbrook::save
