/*
 * Opens help pages, part cards and the archaeologist's card on an empty screen and drives them by
 * posted taps and counted ticks, to check what they show and when they close. The callback that
 * note() makes appends an event name and a semicolon to the shared string events, so comparing
 * that string tells no close from one close from two. Tests that go through several overlays clear
 * it in between. The fixture's constructor loads both atlases before a test asks for a texture by
 * name.
 */
#include "framework/texture/TextureManager.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/data/PartPictures.hpp"
#include "game/overlays/BoneInfoOverlay.hpp"
#include "game/overlays/HelpPageOverlay.hpp"
#include "game/overlays/IDCardOverlay.hpp"
#include "platform/gpu/Image.hpp"
#include "tests/game/overlays/OverlayFixture.hpp"

#include <gmock/gmock.h>

namespace test {
namespace {

using platform::Ticker;

// Points count from the middle of the stage with y growing downwards, so the buttons lie above the
// centre and ANYWHERE far to the lower right.
constexpr Point ANYWHERE{300, 600};
constexpr Point OK{-220, -180};
constexpr Point MORE{220, -180};
constexpr Point FINAL{0, -180};

struct InspectedHelpPage : HelpPageOverlay {
    using HelpPageOverlay::HelpPageOverlay;
    using HelpPageOverlay::player;
};

/// The parts whose pictures lie anywhere below the object, from the bottom up.
std::vector<int> partsShown(const gpu::DisplayObject& object) {
    std::vector<int> parts;
    if (const auto* image = dynamic_cast<const gpu::Image*>(&object)) {
        for (int boneID = 0; boneID < GameData::numTotalIncludingHidden(); ++boneID) {
            const std::string name = PART_PREFIX + std::to_string(boneID);
            // The image is recognised by its texture, compared with that of each part in turn,
            // hidden parts included. A picture that is no part matches none and adds nothing.
            if (image->texture() == texture::TextureManager::getTextureFromAtlasByName(PART_ATLAS, name)) {
                parts.push_back(boneID);
            }
        }
    } else if (const auto* sprite = dynamic_cast<const gpu::Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            std::ranges::copy(partsShown(*child), std::back_inserter(parts));
        }
    }
    return parts;
}

class InformationTest : public OverlayFixture {
protected:
    InformationTest() {
        for (const char* atlas : {"helpScreen", PART_ATLAS}) {
            texture::TextureManager::loadAtlas(atlas, [] {});
            tickUntil([atlas] { return texture::TextureManager::hasLoadedAtlas(atlas); });
        }
    }
};

TEST_F(InformationTest, EachHelpPageClosesAtTheLastOfItsTapsAndNoEarlier) {
    struct Case {
        int page;
        std::vector<Point> taps;
    };
    // The last tap of each row is the one that must close the page. On page 10, OK closes from the
    // start or after two taps on MORE, but after four it does nothing and FINAL closes instead.
    const std::vector<Case> cases{
        {1, {ANYWHERE}},
        {7, {ANYWHERE}},
        {10, {ANYWHERE, FINAL, OK}},
        {10, {MORE, MORE, OK}},
        {10, {MORE, MORE, MORE, MORE, OK, FINAL}},
        {13, {OK, FINAL}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.page);
        events.clear();
        open<HelpPageOverlay>(each.page, note("close"));
        letPageSettle();
        for (const Point at : each.taps) {
            // Checked before each tap, so the last tap is left out; the comparison after the loop
            // then demands exactly one close.
            EXPECT_EQ(events, "");
            tap(at);
        }
        EXPECT_EQ(events, "close;");
        EXPECT_FALSE(shows<HelpPageOverlay>());
    }
    EXPECT_TRUE(missingNames(platform::Missing::Path).empty());
}

TEST_F(InformationTest, APageThatClosesAtAnyTapTakesNoPressBegunBeforeIt) {
    // Long enough for the archaeologist's card to arrive, whose taps count from then.
    constexpr int HELD_TICKS = 27;
    const std::vector<std::pair<std::string, std::function<void()>>> pages{
        {"help", [this] { open<HelpPageOverlay>(1, note("close")); }},
        {"piece", [this] { open<BoneInfoOverlay>(1, false, true, note("close")); }},
        {"archaeologist", [this] { screen()->graphic->add<IDCardOverlay>(false, note("close")); }},
    };
    for (const auto& [name, openPage] : pages) {
        SCOPED_TRACE(name);
        events.clear();
        host.stage().postPointerDown(pixelOf(ANYWHERE));
        // Lets the press be handled while the page does not exist yet, so the page can meet no
        // more than its release.
        Ticker::tick();
        openPage();
        Ticker::tick(HELD_TICKS);
        host.stage().postPointerUp(pixelOf(ANYWHERE));
        Ticker::tick(HELD_TICKS);
        EXPECT_EQ(events, "");

        tap(ANYWHERE);
        tickUntil([this] { return !events.empty(); });
        EXPECT_EQ(events, "close;");
    }
}

TEST_F(InformationTest, TheTourShowsThePlayersOwnSkullsAndBones) {
    // The heads are not in ascending order, so a page that sorted them would fail.
    GameData::heads = {25, 5, 10};
    GameData::bones = {1, 7, 13, 19};
    const auto& page = open<HelpPageOverlay>(10);
    EXPECT_THAT(partsShown(page), testing::ElementsAre(25, 5, 10));
    tap(MORE);
    EXPECT_THAT(partsShown(page), testing::ElementsAre(1, 7, 13, 19));
    tap(MORE);
    EXPECT_THAT(partsShown(page), testing::IsEmpty());
}

TEST_F(InformationTest, TheDragPageMovesItsHandAndWaitsForTheMuseum) {
    auto& page = open<InspectedHelpPage>(9, note("close"));
    page.startDragDisplay(0, -405, -94, 255);
    // Frame 7 holds the start given above and frame 40 the end. Frame 20 is halfway along: x is (0
    // - 94) / 2 = -47 and y is (-405 + 255) / 2 = -75.
    const std::vector<std::pair<int, Point>> places{{7, {0, -405}}, {20, {-47, -75}}, {40, {-94, 255}}};
    for (const auto& [frame, place] : places) {
        page.player().gotoAndStop(frame, "swipe");
        page.update();
        const Matrix& hand = *page.player().getTransform("swipe");
        EXPECT_EQ((Point{hand.tx, hand.ty}), place) << frame;
    }
    tap(ANYWHERE);
    EXPECT_EQ(events, "");
    page.onDraggedHead();
    page.onDraggedHead();
    EXPECT_EQ(events, "close;");
}

TEST_F(InformationTest, ATallPieceIsShrunkToFitItsCardAndSwingsUntilATap) {
    constexpr int TALL_PIECE = 0;
    ASSERT_GT(makePartImage(TALL_PIECE)->height() * 1.4, 160);
    const auto& picture = *open<BoneInfoOverlay>(TALL_PIECE + 1, false, true, note("close")).children().back();
    EXPECT_NEAR(picture.localBounds().height * picture.scaleY(), 156, 4);

    // The long wait comes first, so that a swing that dies down would show as too small a maximum
    // over the 63 frames that follow.
    Ticker::tick(600);
    double widest = 0;
    for (int frame = 0; frame < 63; ++frame) {
        Ticker::tick();
        widest = std::max(widest, picture.rotation());
    }
    EXPECT_NEAR(widest, 0.1, 0.002);

    tap(ANYWHERE);
    EXPECT_EQ(events, "close;");
    EXPECT_FALSE(texture::TextureManager::hasLoadedAtlas("boneInfo"));
}

TEST_F(InformationTest, AnArchaeologistsCardTakesOneTapOnceItHasArrived) {
    const std::size_t textureBytes = gpu::Texture::totalBytes();
    for (const bool dodo : {true, false}) {
        events.clear();
        const auto& card = *screen()->graphic->add<IDCardOverlay>(dodo, note("close"))->children().front();
        tap(ANYWHERE);
        Ticker::tick(60);
        EXPECT_EQ(card.bounds(), Rect::centred(720, 1280));

        tap(ANYWHERE);
        // The card reports its close with a delay, and this second tap falls within it; 22 ticks
        // later the log must hold one close, not two.
        tap(ANYWHERE);
        EXPECT_EQ(events, "");
        Ticker::tick(22);
        EXPECT_EQ(events, "close;");
        EXPECT_FALSE(shows<IDCardOverlay>());
        EXPECT_EQ(gpu::Texture::totalBytes(), textureBytes);
    }
}

} // namespace
} // namespace test
