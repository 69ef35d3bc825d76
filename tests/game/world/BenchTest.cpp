/*
 * Tests the column of bonus icons and the hint words of the construction area on a small clip
 * built here instead of the baked one. The fixture writes that clip into the assets folder before
 * a construction area is made. Taps go in as touch phases and come back as icon numbers, counted
 * in the order in which the icons were added. The last test works on the icons directly, with a
 * player of its own.
 */
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/resize/ResizableStage.hpp"
#include "game/game/ConstructionArea.hpp"
#include "game/game/data/GameData.hpp"
#include "tests/framework/flan/TestClips.hpp"

#include <gmock/gmock.h>

namespace test {
namespace {

using com::marrowjet::haf::BonusIcons;
using com::marrowjet::haf::ConstructionArea;
using com::marrowjet::haf::GameData;
using testing::ElementsAre;

constexpr Point COLUMN_FOOT{322, 190};
constexpr Point ABOVE_FOOT{322, 110};

// Gives each icon two frames, the first with the type and its name, the second empty. The tests
// read those paths by name, so the names must match the ones the icons use.
std::shared_ptr<FlAnClip> iconsClip() {
    ClipBuilder clip;
    ClipBuilder::Layers icons;
    for (int i = 1; i <= BonusIcons::COUNT; ++i) {
        const std::string path = "bonuses.bonus" + std::to_string(i);
        icons.push_back(
            clip.timeline(path, {{clip.flipbook(path + ".type", 10), clip.flipbook(path + ".typeName", 10)}, {}}));
    }
    ClipBuilder::Layers root{clip.timeline("bonuses", {icons})};
    root.push_back(clip.timeline("tut", {{clip.flipbook("tut.inner", 3)}}));
    return clip.root({root});
}

class Bench : public testing::Test {
protected:
    Bench() {
        folder.folder.write("construction/construction.amf", platform::asText(FlAnFormatter::getAmfFile(*iconsClip())));
        // With no game finished there would be no icons at all. The extra width is static and one
        // test sets it to 240, so it is put back before each.
        GameData::gamesFinished = 1;
        resize::ResizableStage::amountWider = 0;
    }

    /// Puts a head and a bone in the column, and tells which icons the drags from one point to another then report.
    std::vector<int> tapsOnTwoIcons(const std::vector<std::pair<Point, Point>>& drags) {
        ConstructionArea bench;
        std::vector<int> tapped;
        bench.onClickBonus.add(lifetime, [&](int icon) { tapped.push_back(icon); });
        // The newest icon sits at the foot: type 4, added second, is icon 2 there, and type 3 is
        // icon 1 above it.
        for (const int type : {3, 4}) {
            bench.showBonus(type);
            bench.addBonus();
        }
        // The icons need time to settle in the column before the touches are aimed at their
        // places.
        platform::Ticker::tick(30);
        for (const auto& [from, to] : drags) {
            bench.handleTouch({.phase = gpu::TouchPhase::Began, .global = from});
            bench.handleTouch({.phase = gpu::TouchPhase::Ended, .global = to});
        }
        return tapped;
    }

    TestAssets folder;
    Lifetime lifetime;
};

// Of the five drags only the first and the last count. An icon reaches 37 units to the side but
// not 38, and a touch that begins elsewhere or ends on the neighbour reports nothing.
TEST_F(Bench, ATapMustBeginAndEndOnTheSameIcon) {
    EXPECT_THAT(tapsOnTwoIcons({{COLUMN_FOOT, COLUMN_FOOT + Point{37, 0}},
                                {COLUMN_FOOT, COLUMN_FOOT + Point{38, 0}},
                                {{0, 300}, COLUMN_FOOT},
                                {COLUMN_FOOT, ABOVE_FOOT},
                                {ABOVE_FOOT, ABOVE_FOOT}}),
                ElementsAre(2, 1));
}

TEST_F(Bench, TheFirstRunHasNoIcons) {
    GameData::gamesFinished = 0;
    EXPECT_THAT(tapsOnTwoIcons({{COLUMN_FOOT, COLUMN_FOOT}, {ABOVE_FOOT, ABOVE_FOOT}}), testing::IsEmpty());
}

TEST_F(Bench, TheColumnMovesOutOnAWiderScreen) {
    // The offset does not grow steadily: 40 gives half the extra width, 20, but 42 gives 21 - 5 =
    // 16 and 240 gives 120 - 5 = 115.
    for (const auto& [wider, offset] : {std::pair{0, 0}, {40, 20}, {42, 16}, {240, 115}}) {
        EXPECT_EQ(BonusIcons::columnOffset(wider), offset);
    }
    resize::ResizableStage::amountWider = 240;
    const Point foot = COLUMN_FOOT + Point{115, 0};
    // The old foot is empty now, so only the drag at 322 + 115 = 437 reports icon 2.
    EXPECT_THAT(tapsOnTwoIcons({{COLUMN_FOOT, COLUMN_FOOT}, {foot, foot}}), ElementsAre(2));
}

TEST_F(Bench, TheHintsWordsGiveWayOnceEverySlotIsEmptyAndComeBackWithTheNextBone) {
    ConstructionArea bench;
    ASSERT_TRUE(bench.showsHintWords());
    for (int slot = 1; slot <= ConstructionArea::SLOTS; ++slot) {
        // A slot has to be filled before it can be emptied; the words stay until the last one has
        // been.
        bench.setRemainingBones(slot, 1);
        bench.setRemainingBones(slot, 0);
        EXPECT_EQ(bench.showsHintWords(), slot < ConstructionArea::SLOTS) << "after emptying slot " << slot;
    }
    bench.setRemainingBones(3, 1);
    EXPECT_TRUE(bench.showsHintWords());
}

TEST_F(Bench, AnIconIsReusedUntilItsBoneIsScrewedOnAndKeepsItsLook) {
    FlAnPlayer player(iconsClip());
    BonusIcons icons(player);
    icons.show(3);
    icons.hide();
    platform::Ticker::tick(30);
    EXPECT_EQ(icons.iconAt({115, 200}), std::nullopt);

    // The hidden icon was never added, so this show takes bonus9 again rather than moving on to
    // bonus8.
    icons.show(7);
    icons.setValid(false);
    icons.setValid(true);
    icons.add();
    icons.show(2);
    // Left invalid when added, bonus8 stays on its second frame, while bonus9 was made valid again
    // and still shows type 7.
    icons.setValid(false);
    icons.add();
    EXPECT_EQ(player.getCurrentFrame("bonuses.bonus9.type"), 7);
    EXPECT_FALSE(player.getVisible("bonuses.bonus9.typeName"));
    EXPECT_EQ(player.getCurrentFrame("bonuses.bonus8"), 2);
    EXPECT_FALSE(player.getVisible("bonuses.bonus7"));

    // Thrown at once, the icons still rise as a column.
    icons.slide({0, -1500});
    platform::Ticker::tick(70);
    // Both icons are looked up 750 higher than their places, so they must have kept their distance
    // and order on the way.
    EXPECT_EQ(icons.iconAt(COLUMN_FOOT + Point{0, -750}), 2);
    EXPECT_EQ(icons.iconAt(ABOVE_FOOT + Point{0, -750}), 1);
}

} // namespace
} // namespace test
