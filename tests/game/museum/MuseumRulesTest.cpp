/*
 * Checks the museum's plain rules, without a game: which slot takes a drop, how a position is
 * wrapped into reach, and which percentage and milestone a collection earns.
 */
#include "game/screens/menus/museum/MuseumRules.hpp"

#include <gtest/gtest.h>

#include <array>

namespace com::marrowjet::haf {
namespace {

TEST(MuseumRules, ADropGoesToTheNearestSlotInsideTheLimit) {
    constexpr std::array SLOTS{Point{-60, 0}, Point{60, 0}};
    // Halfway between the slots the first one wins. The limit itself is already too far: 99.9 is
    // taken and 100 is not.
    const std::vector<std::pair<Point, std::optional<std::size_t>>> cases{
        {{-10, 0}, 0}, {{10, 0}, 1}, {{0, 0}, 0}, {{60, 99.9}, 1}, {{60, 100}, std::nullopt},
    };
    for (const auto& [centre, slot] : cases) {
        EXPECT_EQ(getDropID(centre, SLOTS, 100), slot) << centre.x << ", " << centre.y;
    }
}

TEST(MuseumRules, WrappingMovesByAsFewPeriodsAsItMust) {
    // The reach, -2000 to 2000, is wider than the period of 3500, so some values would fit in two
    // places. A value moves only until it first fits: -9000 takes two periods to -2000, not three
    // to 1500.
    for (const auto& [from, to] : {std::pair{2000, 2000}, {2001, -1499}, {-2001, 1499}, {35100, 100}, {-9000, -2000}}) {
        EXPECT_EQ(wrapIntoReach(from, 3500), to) << from;
    }
}

TEST(MuseumRules, ThePercentageIsTrueAndChoosesTheHighestMilestone) {
    // As binary fractions these fall just short: 0.29 * 100 is a little under 29 and would be cut
    // to 28.
    for (const int pieces : {29, 57, 58}) {
        EXPECT_EQ(wholePercent(pieces, 100), pieces);
    }
    EXPECT_EQ(highestMilestone(49), std::nullopt);
    for (const auto& [percent, code] : {std::pair{50, 99}, {79, 99}, {80, 100}, {99, 100}, {100, 101}}) {
        EXPECT_EQ(highestMilestone(percent), code) << percent;
    }
}

} // namespace
} // namespace com::marrowjet::haf
