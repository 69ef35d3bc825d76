#pragma once

#include "game/Prelude.hpp"

#include <string>

namespace com::marrowjet::haf {

/// Unloads an atlas when the last lease on it ends, so that a page which closes never takes the pictures from
/// another of its kind that is still open.
class AtlasLease {
public:
    explicit AtlasLease(std::string name);
    AtlasLease(const AtlasLease&) = delete;
    AtlasLease& operator=(const AtlasLease&) = delete;
    ~AtlasLease();

    /// Calls back when the atlas is there, which may be at once, and even if the lease has ended by then.
    void load(Callback onLoaded) const;

private:
    std::string _name;
};

} // namespace com::marrowjet::haf
