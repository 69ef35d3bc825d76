/*
 * Checks the odds and the side effects of digs on the static GameData, and checks DigDraws
 * directly at the border between two parts. A dig unlocks what it draws in that shared state, so
 * the fixture loads the sample catalogue anew for each test. The helpers either reset the state
 * between draws or fill the museum down to a chosen gap. The last test puts in an achievement
 * service that records names in the order they arrive.
 */
#include "game/game/data/DigDraws.hpp"

#include "framework/apis/API.hpp"
#include "tests/support/SampleCatalogue.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace com::marrowjet::haf {
namespace {

constexpr int DRAWS = 40000;

class Digs : public testing::Test {
protected:
    Digs() { test::startWithSampleCatalogue(); }

    /// Digs again and again from the starting state, and holds each part's share against its chance.
    static void expectChances(bool forceNewHead, const std::function<double(const BoneData&)>& chanceOf) {
        // A part that is not drawn gets a count of zero when the second loop reads it here.
        std::map<int, int> found;
        for (int draw = 0; draw < DRAWS; ++draw) {
            ++found[GameData::fundADigResults(forceNewHead).boneID];
            // The draw has just unlocked its part, which would shift the odds of the next one, so
            // the starting state is restored.
            GameData::startingSetup();
        }
        for (int boneID = 0; boneID < GameData::numTotalIncludingHidden(); ++boneID) {
            const double expected = DRAWS * chanceOf(*GameData::getBoneDataFromBoneID(boneID));
            // The tolerance is four times the square root of the expected count. An owned part of
            // weight 15 is expected 788 times, give or take 112. A part with chance zero has no
            // tolerance at all, so a single draw of it fails.
            EXPECT_NEAR(found[boneID], expected, 4 * std::sqrt(expected)) << boneID;
        }
    }

    static void ownAllBut(const std::vector<int>& missing) {
        GameData::testFullSet();
        // The hidden set is locked again so that it does not count as owned.
        GameData::getDino(HIDDEN_SET_ID)->setUnlocked(0);
        for (const int boneID : missing) {
            GameData::getBoneDataFromBoneID(boneID)->isUnlocked = false;
        }
    }
};

TEST_F(Digs, FollowTheWeightsAndFavourMissingPartsOneTimeInTen) {
    constexpr std::array<double, 21> WEIGHTS{15, 15, 15, 15, 7, 7, 7, 7, 7, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 2, 0};
    constexpr double ALL = 685;
    // The ten parts owned at the start all have weight 15, which leaves 535 for the missing ones.
    // A missing part of weight 15 thus has 15 * (0.9 / 685 + 0.1 / 535), about 0.0225, against
    // 0.0197 for an owned one.
    constexpr double MISSING = ALL - 10 * 15;
    expectChances(false, [&WEIGHTS](const BoneData& part) {
        return WEIGHTS.at(part.dinoID) * (0.9 / ALL + (part.isUnlocked ? 0 : 0.1 / MISSING));
    });
}

TEST_F(Digs, BeginWithAnEarlyHead) {
    // The weights 15, 7 and 7 add up to 29. Looking up another part inserts a zero, so a forced
    // head outside these three fails.
    std::map<int, double> chances{{15, 15.0 / 29}, {20, 7.0 / 29}, {25, 7.0 / 29}};
    expectChances(true, [&chances](const BoneData& part) { return chances[part.boneID]; });
}

TEST_F(Digs, MarkOnlyAPartThatWasMissingAsNew) {
    ownAllBut({25});
    const BoneData& first = GameData::fundADigResults(true);
    EXPECT_TRUE(first.boneID == 25 && first.isNew && first.isUnlocked);
    for (int draw = 0; draw < 100; ++draw) {
        // The first part is read again through its reference, because a later dig has to clear the
        // old mark.
        EXPECT_FALSE(GameData::fundADigResults(true).isNew || first.isNew);
    }
}

TEST_F(Digs, TakeTheEarlierPartOnABoundary) {
    Catalogue catalogue(test::sampleCatalogue().sets);
    catalogue.applySetTable();
    const DigDraws draws(catalogue);
    // Part 0 has weight 15 and part 45, in set 9, has weight 5, so the border lies at 15 / 20 =
    // 0.75.
    const PartList parts{catalogue.part(0), catalogue.part(45)};
    EXPECT_EQ(draws.partAt(parts, 0), parts[0]);
    EXPECT_EQ(draws.partAt(parts, 0.75), parts[0]);
    EXPECT_EQ(draws.partAt(parts, 0.751), parts[1]);
    EXPECT_EQ(draws.partAt({}, 0.5), nullptr);
}

TEST_F(Digs, OfferUpToEightMissingPartsInAMegaDig) {
    // Multiples of five are heads. Heads come first and stop at three, then bones fill up to
    // eight: four heads and six bones give three and five, two heads and eight bones give two and
    // six.
    const std::pair<std::vector<int>, std::string> cases[]{
        {{30, 35, 40, 45, 31, 32, 33, 34, 36, 37}, "hhhbbbbb"},
        {{30, 35, 31, 32, 33, 34, 36, 37, 38, 39}, "hhbbbbbb"},
        {{30, 35, 40, 45, 31}, "hhhb"},
        {{30, 31, 32}, "hbb"},
        {{}, ""},
    };
    for (const auto& [missing, kinds] : cases) {
        ownAllBut(missing);
        const PartList parts = GameData::megaDigResults();
        std::string drawn;
        for (const BoneData* part : parts) {
            drawn += part->isHead ? 'h' : 'b';
            EXPECT_FALSE(part->isUnlocked || part->isNew);
        }
        EXPECT_EQ(drawn, kinds);
        // The set drops duplicates, so equal sizes mean that no part was drawn twice.
        EXPECT_EQ(std::set(parts.begin(), parts.end()).size(), parts.size());
    }
}

struct ScriptedAchievements : apis::AbstractAchievements {
    SubmitSignal& submitAchievement(const std::string& name, double progress) override {
        submitted.push_back(name);
        // Progress is stored as a real submission would leave it, and the signal is returned
        // without being dispatched.
        getByName(name)->progress = progress;
        return onSubmitAchievement;
    }

    std::vector<std::string> submitted;
};

TEST_F(Digs, LeadToEachKnownAchievementOnce) {
    GameData::gameScore = 300;
    GameData::updateAchievements();

    const auto service = std::make_shared<ScriptedAchievements>();
    apis::API::achievements = service;
    for (const char* name : {"firstSet", "percent50", "percent80", "percent100", "score100", "score300", "score400"}) {
        service->addAchievement(name);
    }
    GameData::testFiftyPercent();
    GameData::updateAchievements();
    EXPECT_THAT(service->submitted, testing::ElementsAre("score100", "score300", "firstSet"));

    service->submitted.clear();
    // Sixteen sets of five are 80 parts, enough for 80 of the 100 outside the hidden set but not
    // for percent100.
    for (int dinoID = 0; dinoID < 16; ++dinoID) {
        GameData::unlockFullDino(dinoID);
    }
    GameData::updateAchievements();
    EXPECT_THAT(service->submitted, testing::ElementsAre("percent50", "percent80"));
}

} // namespace
} // namespace com::marrowjet::haf
