#pragma once

/// The player's progress as bytes: AMF3 integers and one-byte flags in a fixed order, with no version and no count.
/// Saved games depend on that order, so a new field can only go at the end.

#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

/// From `GameData` and the volumes of the sound-effect and music tracks.
[[nodiscard]] Bytes writeSaveRecord();

/// Into the same. False for a damaged record, of which the fields before the damage have been applied.
[[nodiscard]] bool readSaveRecord(ByteView record);

} // namespace com::marrowjet::haf
