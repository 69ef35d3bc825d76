/*
 * Checks the game's rules as plain functions, against numbers worked out beforehand and without a
 * running game. Bonuses, throw factors, rewards, swoops, the score bar and the final grade are
 * each called with values at or around their limits. Where a result has several parts, the whole
 * is compared, so an unexpected extra fails as well as a missing one.
 */
#include "game/game/data/GameData.hpp"
#include "game/game/hud/ScoreBar.hpp"
#include "game/game/level/Bonuses.hpp"
#include "game/game/level/FlightPlan.hpp"
#include "game/game/level/Rewards.hpp"
#include "game/overlays/LevelFinishedOverlay.hpp"

#include <gmock/gmock.h>

#include <map>

namespace {

using namespace com::marrowjet::haf;
using testing::ElementsAre;

constexpr double WEAK = 0.4;
constexpr double STRONG = 0.8;

Bonuses threeOf(int type, double strength) {
    return Bonuses(3, {type, strength});
}

TEST(Bonuses, PayLessForEachFurtherPartOfOneDinosaurAndCutFractions) {
    const Bonuses plus = threeOf(GameData::BONUS_SCORE_PLUS, STRONG);
    const Bonuses mixed{{GameData::BONUS_COIN_PLUS, STRONG},
                        {GameData::BONUS_HEAVY, STRONG},
                        {GameData::BONUS_COIN_MULTI, STRONG},
                        {GameData::BONUS_SCORE_PLUS, STRONG}};
    // Three equal dinosaurs earn 12, three times the 4 of one, so the lessening starts anew with
    // each dinosaur. The egg magnet pays nothing at the end of a round.
    const std::vector<std::pair<std::vector<Bonuses>, RoundBonuses>> cases{
        {{threeOf(GameData::BONUS_SCORE_PLUS, WEAK)}, {.scorePlus = 1}},
        {{plus}, {.scorePlus = 4}},
        {{plus, plus, plus}, {.scorePlus = 12}},
        {{threeOf(GameData::BONUS_SCORE_MULTI, STRONG)}, {.scoreMulti = 10}},
        {{mixed}, {.scorePlus = 3, .coinMulti = 2, .coinPlus = 3}},
        {{threeOf(GameData::BONUS_EGG_MAGNET, STRONG)}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(roundBonuses(cases[i].first, 20, 6), cases[i].second) << "case " << i;
    }
}

TEST(Bonuses, LightAndHeavyPartsShareOneDecayAndGrowthHasItsOwn) {
    const ThrowFactors factors = throwFactors({{GameData::BONUS_LIGHT, STRONG},
                                               {GameData::BONUS_SCORE_GROW, STRONG},
                                               {GameData::BONUS_SCORE_PLUS, STRONG},
                                               {GameData::BONUS_HEAVY, WEAK},
                                               {GameData::BONUS_SCORE_GROW, WEAK}});
    EXPECT_NEAR(factors.mass, 0.24 / 0.658, 1e-9);
    // The first growth part adds 0.16 for a strength of 0.8. At that rate 0.4 would add 0.08, but
    // as the second such part it adds two thirds of that, 0.053333.
    EXPECT_NEAR(factors.scoreGrow, 1.16 * 1.053333, 1e-6);
}

TEST(Rewards, NeedTheExactCount) {
    using Table = std::map<int, int>;
    const auto tableOf = [](std::optional<int> (*rule)(int)) {
        Table table;
        // Counts without a reward stay out of the table, so each count up to 120 that the expected
        // table lacks must give none: reaching 4 earns reward 2, reaching 5 earns nothing.
        for (int count = 0; count <= 120; ++count) {
            if (const auto reward = rule(count)) {
                table[count] = *reward;
            }
        }
        return table;
    };
    EXPECT_EQ(tableOf(rewardForReaching), (Table{{3, 1}, {4, 2}, {6, 3}, {11, 4}, {21, 5}, {31, 6}, {41, 7}, {51, 8}}));
    EXPECT_EQ(tableOf(rewardForEggsScored), (Table{{5, 9}, {8, 10}, {10, 11}}));
    EXPECT_EQ(tableOf(rewardForEggsEaten), (Table{{5, 12}, {10, 13}}));
}

/// The eggs that each swoop drops, in order.
std::vector<std::vector<std::size_t>> dropsOf(const std::vector<Point>& eggs) {
    std::vector<std::vector<std::size_t>> drops;
    for (const Swoop& swoop : planSwoops(eggs)) {
        Seconds time{0};
        drops.emplace_back();
        for (const Swoop::Leg& leg : swoop.legs) {
            // Legs without an egg count too, since the whole swoop must last one second.
            time += leg.time;
            if (leg.egg) {
                EXPECT_EQ(leg.to, eggs[*leg.egg]);
                drops.back().push_back(*leg.egg);
            }
        }
        EXPECT_NEAR(time.count(), 1, 1e-9);
    }
    return drops;
}

TEST(FlightPlan, PairsEggsOfNearlyOneHeightFromTheTopDown) {
    // Eggs 1 and 2 differ by 50 in height and share a swoop, the left one first. At 50.1 they are
    // split, and so are two eggs 40 apart that lie one straight above the other.
    EXPECT_THAT(dropsOf({{0, 300}, {100, 0}, {-100, 50}}), ElementsAre(ElementsAre(2, 1), ElementsAre(0)));
    EXPECT_THAT(dropsOf({{100, 0}, {-100, 50.1}}), ElementsAre(ElementsAre(0), ElementsAre(1)));
    EXPECT_THAT(dropsOf({{100, 40}, {100, 0}}), ElementsAre(ElementsAre(1), ElementsAre(0)));
    EXPECT_EQ(planSwoops({{100, 0}, {-100, 50}}).front().from, (Point{-800, 225}));
}

TEST(ScoreBar, PutsTheLargerValueAtTheTopAndNothingAtTheBottom) {
    EXPECT_EQ(barMarkerY(100, 0), -534);
    // Half of the larger value lies midway between bottom and top: (180 - 534) / 2 = -177.
    EXPECT_EQ(barMarkerY(50, 100), -177);
    EXPECT_EQ(barMarkerY(0, 0), 180);
}

TEST(Results, GradeTheRunAgainstTheBestScore) {
    // With a best score of 100, each score is its own percentage. The keys sit at the edges of the
    // grades, which begin at 40, 70, 90 and 100.
    const std::map<int, int> framesByPercent{{39, 2}, {40, 3}, {69, 3}, {70, 4}, {90, 5}, {99, 5}, {100, 6}};
    for (const auto& [score, frame] : framesByPercent) {
        EXPECT_EQ(static_cast<int>(LevelFinishedOverlay::messageFor(score, 100)), frame) << score;
    }
    // Without a best score there is no percentage to take, and the run gets the lowest grade.
    EXPECT_EQ(static_cast<int>(LevelFinishedOverlay::messageFor(0, 0)), 2);
}

} // namespace
