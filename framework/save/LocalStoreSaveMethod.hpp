#pragma once

#include "framework/save/AbstractSaveMethod.hpp"

namespace com::pellbrook::save {

/// Keeps the slots in the property "saveSlots" of a local-store record, and flushes on every read and write.
/// Where the record's file has no good list of slots, or its slots fail the check, its backup is read. The store
/// reports a flush that fails, and the game goes on.
class LocalStoreSaveMethod : public AbstractSaveMethod {
public:
    using AbstractSaveMethod::AbstractSaveMethod;

    [[nodiscard]] std::optional<SaveSlots> loadSlots() override;
    void saveSlots(const SaveSlots& slots) override;
};

} // namespace com::pellbrook::save
