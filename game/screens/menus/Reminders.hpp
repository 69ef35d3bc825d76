#pragma once

namespace com::marrowjet::haf {

/// What the hub may suggest to a player who arrives.
enum class Reminder { None, MegaDig, NewBest, Earn };

struct ReminderFacts {
    /// Since launch.
    int gamesStarted = 0;
    bool hasHadMegaDig = false;
    bool anyLeftToFind = true;
    bool justSetHiscore = false;
    bool isVideoOnOffer = false;
};

/// The most pressing one.
[[nodiscard]] Reminder chooseReminder(const ReminderFacts& facts);

} // namespace com::marrowjet::haf
