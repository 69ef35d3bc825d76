#pragma once

#include "framework/Prelude.hpp"

#include <optional>
#include <string>
#include <vector>

namespace com::pellbrook::save {

/// Each slot holds bytes or is empty.
using SaveSlots = std::vector<std::optional<Bytes>>;

/// Where the save slots are kept. The base keeps nothing.
class AbstractSaveMethod {
public:
    explicit AbstractSaveMethod(std::string location = "saveData") : _location(std::move(location)) {}
    virtual ~AbstractSaveMethod() = default;

    [[nodiscard]] const std::string& location() const { return _location; }

    [[nodiscard]] virtual std::optional<SaveSlots> loadSlots() { return std::nullopt; }
    virtual void saveSlots(const SaveSlots& /*slots*/) {}
    /// Sets aside a copy of what is stored now, as it is about to be discarded as damaged.
    virtual void keepDamagedCopy() {}

private:
    std::string _location;
};

} // namespace com::pellbrook::save
