/*
 * Swaps the running game's screen through its manager with a bone transition and ticks until the
 * new screen runs. It then checks how long that took, that no mask or extra sibling outlives the
 * change, and which mask shapes the outgoing screen is given.
 */
#include "game/transitions/BoneTransition.hpp"

#include "tests/support/RunningGame.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace test {
namespace {

class BoneTransitionTest : public testing::Test, protected RunningGame {};

TEST_F(BoneTransitionTest, EachHalfTakesItsTimeAndLeavesNothingBehind) {
    constexpr int HALF_TICKS = 24;
    for (const auto& [showOut, showIn] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        const auto next = std::make_shared<screens::GpuScreen>();
        const long start = platform::Clock::ticks();
        manager().replaceScreen(next, std::make_shared<BoneTransition>(showOut, showIn));
        tickUntil([&] { return next->isRunning(); });

        // The flags count as 0 or 1, so {true, false} gives 24 * 1 = 24 ticks, both halves 48 and
        // neither 0, each within 2.
        EXPECT_NEAR(platform::Clock::ticks() - start, HALF_TICKS * (int{showOut} + int{showIn}), 2);
        EXPECT_FALSE(next->graphic->mask());
        EXPECT_EQ(next->graphic->parent()->numChildren(), 1U);
    }
}

TEST_F(BoneTransitionTest, MasksTheOldScreenWithAnyOfThreeShapes) {
    std::set<double> heights;
    // The set keeps one entry per distinct height, so the twenty changes may bring the shapes in
    // whatever order, as long as each turns up once.
    for (int i = 0; i < 20; ++i) {
        const auto old = screen()->graphic;
        manager().replaceScreen(std::make_shared<screens::GpuScreen>(), std::make_shared<BoneTransition>());
        ASSERT_TRUE(old->mask());
        heights.insert(old->mask()->height());
        tickUntil([this] { return screen()->isRunning(); });
    }
    // An egg, from its widest circle's bottom to its smallest one's top, a shovel and a bone, each covering the stage
    // 25 times over.
    const double egg = 50 - (10 - 10 * std::sqrt(19.0) - 21);
    ASSERT_EQ(heights.size(), 3U);
    // A set runs in ascending order, so the expected heights must be listed smallest first: the
    // egg is about 104.59, which gives 2614.7, then come 5250 and 6500.
    auto height = heights.begin();
    for (const double expected : {egg, 210.0, 260.0}) {
        EXPECT_NEAR(*height++, 25 * expected, 0.1);
    }
}

} // namespace
} // namespace test
