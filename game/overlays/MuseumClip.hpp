#pragma once

/// The clip of the display cases, which the museum and the digs' overlay share. The menus keep its atlas loaded.

#include "game/Prelude.hpp"

namespace com::pellbrook::flan {
class FlAnPlayer;
}

namespace com::marrowjet::haf {

struct DinoData;

constexpr const char* MUSEUM_CLIP = "museum";
constexpr const char* MUSEUM_PREFIX = "mus";

/// From a case's origin to its centre, from which the pieces are measured. A case of any width is centred on it.
constexpr Point CASE_CENTRE{158.9, 169.2};

/// Turns a player of the clip into the set's case: its name, its bonus, and a silhouette for each missing piece.
/// The pieces themselves and the tag are left to the caller.
void showCase(flan::FlAnPlayer& player, const DinoData& dino);

/// Makes the case's tag say "complete", with sparkles, or else "new".
void showCaseComplete(flan::FlAnPlayer& player, bool isComplete);

} // namespace com::marrowjet::haf
