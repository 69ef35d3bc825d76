/*
 * Runs tables of cases through the rules behind the dig screens and the hub: milestones, slots,
 * places for loose pieces, and reminders. The rules are plain functions of their arguments, so no
 * screen or game state is set up. Rows sit on both sides of each limit, and a failure prints the
 * inputs or the row.
 */
#include "game/screens/menus/DigOutcome.hpp"
#include "game/screens/menus/MegaDigRules.hpp"
#include "game/screens/menus/Reminders.hpp"

#include <gtest/gtest.h>

namespace com::marrowjet::haf {
namespace {

using enum SlotType;

// A code is earned when the count was below its share before the dig and is at or above it after.
// Half of 15 is 7.5, so going from 7 to 8 earns 99 and going from 6 to 7 earns nothing. One dig
// can earn several codes, in rising order, as from 2 to 5 of 5.
TEST(MenuRulesTest, AMilestoneComesWithTheDigThatReachesOrCrossesIt) {
    struct Case {
        int before;
        int after;
        int total;
        std::vector<int> codes;
    };
    const std::vector<Case> cases{
        {48, 49, 100, {}},   {49, 50, 100, {99}},  {48, 51, 100, {99}}, {50, 52, 100, {}},
        {50, 50, 100, {}},   {79, 80, 100, {100}}, {97, 99, 100, {}},   {98, 100, 100, {101, 102}},
        {100, 100, 100, {}}, {6, 7, 15, {}},       {7, 8, 15, {99}},    {2, 5, 5, {99, 100, 101, 102}},
    };
    for (const auto& [before, after, total, codes] : cases) {
        EXPECT_EQ(milestonesPassed(before, after, total), codes) << before << " to " << after << " of " << total;
    }
}

// The usual pattern is a head and two bones. Where one type runs short the other stands in, as
// with two heads and one bone, and slots with no piece left for them are closed at the end. The
// open slots number the smaller of three and the pieces drawn.
TEST(MenuRulesTest, TheSlotsThatOpenCanAllBeFilledFromTheDraw) {
    struct Case {
        int heads;
        int bones;
        SlotTypes slots;
    };
    const std::vector<Case> cases{
        {3, 5, {Head, Bone, Bone}},     {1, 2, {Head, Bone, Bone}},       {2, 1, {Head, Bone, Head}},
        {1, 1, {Head, Bone, Closed}},   {1, 0, {Head, Closed, Closed}},   {2, 0, {Head, Head, Closed}},
        {3, 0, {Head, Head, Head}},     {0, 8, {Bone, Bone, Bone}},       {0, 2, {Bone, Bone, Closed}},
        {0, 1, {Bone, Closed, Closed}}, {0, 0, {Closed, Closed, Closed}},
    };
    for (const auto& [heads, bones, slots] : cases) {
        EXPECT_EQ(openSlots(heads, bones), slots) << heads << " heads, " << bones << " bones";
    }
}

TEST(MenuRulesTest, PiecesLieInRowsOfThreeTwoAndThree) {
    // Columns are 250 apart and rows 120, with the middle row shifted by half a column. Eight
    // places match the largest mega dig.
    const std::vector<Point> places{{-250, 200}, {0, 200},    {250, 200}, {-125, 320},
                                    {125, 320},  {-250, 440}, {0, 440},   {250, 440}};
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(loosePlace(index), places[index]) << index;
    }
}

TEST(MenuRulesTest, APieceDropsIntoTheNearestSlotOfItsTypeWithinReach) {
    constexpr SlotTypes USUAL{Head, Bone, Bone};
    constexpr SlotTypes BONES{Bone, Bone, Bone};
    struct Case {
        SlotTypes slots;
        SlotType type;
        Point position;
        std::optional<int> slot;
    };
    // The reach ends just short of 100. The point (-63, -105) is halfway between (0, -182) and
    // (-126, -28), about 99.5 from both: a bone skips the head slot for slot 1, but with equal
    // types the tie goes to slot 0. A closed slot takes nothing, even from directly above.
    const std::vector<Case> cases{
        {USUAL, Head, {99, -182}, 0},      {USUAL, Head, {100, -182}, {}},
        {USUAL, Head, {126, -28}, {}},     {USUAL, Bone, {126, -28}, 2},
        {USUAL, Bone, {-63, -105}, 1},     {BONES, Bone, {-63, -105}, 0},
        {BONES, Bone, {-63.2, -104.8}, 1}, {{Bone, Closed, Closed}, Bone, {-126, -28}, {}},
    };
    for (const auto& [slots, type, position, slot] : cases) {
        EXPECT_EQ(dropSlot(slots, type, position), slot) << position.x << ", " << position.y;
    }
}

TEST(MenuRulesTest, TheHubChoosesTheMostPressingReminder) {
    // The second row makes three claims at once and the mega dig wins; a new best then beats a
    // video. The mega dig gives way once one has been had or nothing is left to find. A video
    // counts at five games started but not at four.
    const std::vector<std::pair<ReminderFacts, Reminder>> cases{
        {{.gamesStarted = 0}, Reminder::MegaDig},
        {{.gamesStarted = 30, .justSetHiscore = true, .isVideoOnOffer = true}, Reminder::MegaDig},
        {{.gamesStarted = 6, .hasHadMegaDig = true}, Reminder::None},
        {{.gamesStarted = 6, .anyLeftToFind = false, .justSetHiscore = true}, Reminder::NewBest},
        {{.gamesStarted = 5, .justSetHiscore = true, .isVideoOnOffer = true}, Reminder::NewBest},
        {{.gamesStarted = 5, .isVideoOnOffer = true}, Reminder::Earn},
        {{.gamesStarted = 5}, Reminder::None},
        {{.gamesStarted = 4, .isVideoOnOffer = true}, Reminder::None},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        EXPECT_EQ(chooseReminder(cases[row].first), cases[row].second) << "row " << row;
    }
}

} // namespace
} // namespace com::marrowjet::haf
