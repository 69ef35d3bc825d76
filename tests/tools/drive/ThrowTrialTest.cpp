/*
 * Plays seeded throws with the baked assets and checks their tallies: none may escape or be
 * endless, fewer than half may fall short, and equal seeds must give equal frames.
 */
#include "tools/drive/ThrowTrial.hpp"

#include <gtest/gtest.h>

namespace drive {
namespace {

// The benchmark plays two thousand of these.
TEST(ThrowTrial, RealPiecesStayOnTheFieldAndComeToRest) {
    useBakedAssets();
    const ThrowTrial::Tally tally = ThrowTrial::run(1, 30);
    EXPECT_EQ(tally.escapes, 0);
    EXPECT_EQ(tally.endless, 0);
    EXPECT_LT(tally.fellShort, tally.throws / 2);
}

TEST(ThrowTrial, TheSameSeedPlaysTheSameThrows) {
    useBakedAssets();
    EXPECT_EQ(ThrowTrial::run(7, 4).frames, ThrowTrial::run(7, 4).frames);
}

} // namespace
} // namespace drive
