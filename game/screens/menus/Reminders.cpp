/*
 * Picks at most one suggestion by testing the conditions in order of urgency, so an earlier match
 * hides the later ones.
 */
#include "game/screens/menus/Reminders.hpp"

#include "game/game/data/GameData.hpp"

namespace com::marrowjet::haf {

Reminder chooseReminder(const ReminderFacts& facts) {
    // With no games started the remainder is 0, so the reminder is due straight away. The rate
    // must not be 0.
    if (!facts.hasHadMegaDig && facts.anyLeftToFind && facts.gamesStarted % GameData::megaDigReminderRate == 0) {
        return Reminder::MegaDig;
    }
    if (facts.justSetHiscore) {
        return Reminder::NewBest;
    }
    if (facts.isVideoOnOffer && facts.gamesStarted % GameData::earnReminderRate == 0) {
        return Reminder::Earn;
    }
    return Reminder::None;
}

} // namespace com::marrowjet::haf
