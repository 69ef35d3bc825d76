#pragma once

#include "framework/save/AbstractSaveMethod.hpp"

#include <memory>

namespace com::pellbrook::save {

/// The numbered save slots. They are read from the save method on first use, and every write stores them all.
/// While the method gives no list, as before one is installed, the slots live in memory only.
class SaveManager {
public:
    SaveManager() = delete;

    [[nodiscard]] static AbstractSaveMethod& saveMethod();
    /// The slots are read afresh from the new method.
    static void setSaveMethod(std::unique_ptr<AbstractSaveMethod> method);

    /// True if the slots have been read and there is at least one, be it empty. Reads nothing itself.
    [[nodiscard]] static bool hasSaveData();

    /// No bytes empty the slot. A slot beyond the last lengthens the list; a negative one raises `std::out_of_range`.
    static void saveToSlot(std::optional<Bytes> bytes, int slot);
    [[nodiscard]] static std::optional<Bytes> loadFromSlot(int slot);
    [[nodiscard]] static bool slotHasData(int slot);

    static void saveAllSlots();
    static void loadAllSlots();
};

} // namespace com::pellbrook::save
