#pragma once

#include "framework/Prelude.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace com::pellbrook::save {

/// Each slot holds bytes or is empty.
using SaveSlots = std::vector<std::optional<Bytes>>;

/// What makes no sense in the slots to the one who reads them, in a few words; nothing if all is well.
using SlotCheck = std::function<std::optional<std::string>(const SaveSlots& slots)>;

/// Where the save slots are kept. The base keeps nothing.
class AbstractSaveMethod {
public:
    explicit AbstractSaveMethod(std::string location = "saveData") : _location(std::move(location)) {}
    virtual ~AbstractSaveMethod() = default;

    [[nodiscard]] const std::string& location() const { return _location; }

    [[nodiscard]] virtual std::optional<SaveSlots> loadSlots() { return std::nullopt; }
    virtual void saveSlots(const SaveSlots& /*slots*/) {}

    /// For the next `loadSlots`: a method that keeps older copies reads one of those where the newest fails it.
    void setSlotCheck(SlotCheck check) { _slotCheck = std::move(check); }
    [[nodiscard]] const SlotCheck& slotCheck() const { return _slotCheck; }

private:
    std::string _location;
    SlotCheck _slotCheck;
};

} // namespace com::pellbrook::save
