#pragma once

/// What a run does to `GameData` as it begins and ends, and what follows from that. Neither step saves.

namespace com::marrowjet::haf {

void beginRun();

/// Adds the run, with its unfinished round, to the best score, the balance, the achievements and the leaderboard.
void settleRun();

/// Whether the menu should open with an interstitial after the run just settled, if one is ready.
[[nodiscard]] bool isInterstitialDue();

} // namespace com::marrowjet::haf
