#pragma once

/// The player's progress as bytes: AMF3 integers and one-byte flags in a fixed order, with no version and no count.
/// Saved games depend on that order, so a new field can only go at the end.

#include "game/Prelude.hpp"

#include <tuple>

namespace com::marrowjet::haf {

/// From `GameData` and the volumes of the sound-effect and music tracks.
[[nodiscard]] Bytes writeSaveRecord();

/// Whether the record can be read whole. It changes nothing.
[[nodiscard]] bool isSaveRecord(ByteView record);

/// Into the same, all fields or none: false for a damaged record, which changes nothing.
[[nodiscard]] bool readSaveRecord(ByteView record);

/// How far a player has come, by pieces found, then games finished, then coins.
struct ProgressSize {
    int pieces = 0;
    int gamesFinished = 0;
    int coins = 0;

    [[nodiscard]] bool operator<(const ProgressSize& other) const {
        return std::tie(pieces, gamesFinished, coins) < std::tie(other.pieces, other.gamesFinished, other.coins);
    }
};

/// Of a record, without reading it into `GameData`. None for a damaged one.
[[nodiscard]] std::optional<ProgressSize> measureSaveRecord(ByteView record);

} // namespace com::marrowjet::haf
