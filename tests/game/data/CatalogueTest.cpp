/*
 * Takes a sample catalogue, changes it where a test needs to, and sends it through the encoding
 * and import that `GameData` uses. The tests then look at the bones and sets that come out, at the
 * errors for spoiled catalogues, and at the totals for several states of progress. `GameData` is
 * static, so each import or start replaces what the test before it left. Drawing order and the
 * clamping `Counter` are checked on their own.
 */
#include "platform/classic/Container.hpp"
#include "tests/support/SampleCatalogue.hpp"

#include <gmock/gmock.h>

namespace com::marrowjet::haf {
namespace {

TEST(Catalogue, ReadsEveryFieldAndDrawsTheOutline) {
    using Step = OutlinePath::Step;
    CatalogueFile file = test::sampleCatalogue();
    file.sets[4].rarity = 5;
    file.sets[4].bones[1] = {
        4,   777, false, {OutlineStroke{4}, OutlinePath{{Step::Move, Step::Curve}, {{-10, 0}, {0, 0}, {30, 0}}}},
        1.5, 2.5, -3,    -4,
        7};
    GameData::importSets(file.encode());
    GameData::setupData();

    const BoneData& bone = *GameData::getBoneDataFromBoneID(777);
    const DinoData& set = *GameData::getDino(4);
    // The lookup by id gives the bone inside its set, not a copy, so a change through either is
    // seen by both.
    EXPECT_EQ(&bone, &set.bones[1]);
    EXPECT_EQ(std::tie(bone.pivotX, bone.pivotY, bone.museumX, bone.museumY, bone.museumDepth),
              std::tuple(1.5, 2.5, -3, -4, 7));
    // The rarity was written as 5 but is 2 once the import and setup are done, so it is not kept
    // as read.
    EXPECT_EQ(std::tie(set.name, set.width, set.rarity, set.bonusType, set.bonusHeadStrength, set.bonusBoneStrength),
              std::tuple("set 4", 332, 2, GameData::BONUS_LIGHT, 3, 2));
    EXPECT_EQ(GameData::boneQuality, 2);
    // The curve runs from x = -10 to 30 along y = 0, and half of the stroke's width of 4 is added
    // on each side: -12 to 32 and -2 to 2.
    EXPECT_EQ(GameData::getDrawing(777)->bounds(), (Rect{-12, -2, 44, 4}));
    EXPECT_FALSE(GameData::getDino(-1) || GameData::getDino(21) || GameData::getBoneDataFromBoneID(22));
}

TEST(Catalogue, EndsTheStartUpUnlessItIsWhole) {
    const std::pair<const char*, void (*)(CatalogueFile&)> faults[]{
        {"21 sets", [](CatalogueFile& file) { file.sets.pop_back(); }},
        {"quality", [](CatalogueFile& file) { file.boneQuality = 0; }},
        {"set 2", [](CatalogueFile& file) { std::swap(file.sets[2], file.sets[3]); }},
        {"share an id", [](CatalogueFile& file) { file.sets[9].head.boneID = 0; }},
        {"out of its place", [](CatalogueFile& file) { file.sets[9].head.dinoID = 99; }},
        {"outline",
         [](CatalogueFile& file) {
             file.sets[1].head.physics = polygonOutline({{1e9, 0}});
         }},
    };
    for (const auto& [reason, spoil] : faults) {
        // Each fault starts from a fresh catalogue, so the reason in the message can't stem from
        // the one before.
        CatalogueFile file = test::sampleCatalogue();
        spoil(file);
        EXPECT_THAT([&file] { GameData::importSets(file.encode()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
    EXPECT_THROW(GameData::importSets(std::nullopt), std::runtime_error);
    EXPECT_THROW(GameData::importSets(Bytes{0x09, 0x2B}), std::runtime_error);
}

TEST(Catalogue, LeavesTheHiddenSetOutOfEveryTotal) {
    test::startWithSampleCatalogue();
    GameData::unlockFullDino(HIDDEN_SET_ID);
    // 20 sets of one head and four bones make 100 parts, and the hidden set's five bring the last
    // total to 105.
    EXPECT_EQ(std::tuple(GameData::numHeadsTotal(), GameData::numBonesTotal(), GameData::numTotalIncludingHidden()),
              std::tuple(20, 80, 105));
    // The hidden set is fully unlocked here and still adds nothing to these counts.
    EXPECT_EQ(std::tuple(GameData::numHeadsUnlocked(), GameData::numBonesUnlocked(), GameData::numSetsComplete()),
              std::tuple(3, 7, 0));
    GameData::testFiftyPercent();
    EXPECT_EQ(GameData::percentUnlocked(), 0.49);
    GameData::testNearFullSet();
    EXPECT_EQ(std::tuple(GameData::numUnlocked(), GameData::numSetsComplete()), std::tuple(94, 15));
    GameData::testFullSet();
    EXPECT_EQ(GameData::percentUnlocked(), 1);
}

TEST(Catalogue, DrawsBonesByDepthAsTextAndTheHeadLast) {
    DinoData set = test::sampleCatalogue().sets[0];
    // The head is part 0 and has the lowest depth, yet it is drawn last. The bones have depths 9,
    // 10, 2 and 1, which sort as text to 1, 10, 2, 9.
    for (const auto& [place, depth] : {std::pair{0, 0}, {1, 9}, {2, 10}, {3, 2}, {4, 1}}) {
        set.parts().at(place)->museumDepth = depth;
    }
    EXPECT_THAT(set.partsBackToFront(),
                testing::ElementsAre(&set.bones[3], &set.bones[1], &set.bones[2], &set.bones[0], &set.head));
}

TEST(Counter, StopsAtTheEndsOfItsRange) {
    constexpr int MOST = std::numeric_limits<int>::max();
    Counter coins = MOST - 1;
    EXPECT_EQ(++(coins += 10), MOST);
    // Every step is clamped, not just the final result: the sum has already stopped at MOST when 5
    // is taken off.
    EXPECT_EQ(1 + coins + coins * 2 - 5, MOST - 5);
    EXPECT_EQ(-2 - coins, std::numeric_limits<int>::min());
    // Multiplying by a fraction gives a fraction and does not round to a whole count.
    EXPECT_EQ(Counter(3) * 0.5, 1.5);
}

} // namespace
} // namespace com::marrowjet::haf
