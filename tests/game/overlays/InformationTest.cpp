#include "framework/texture/TextureManager.hpp"
#include "game/game/data/PartPictures.hpp"
#include "game/overlays/BoneInfoOverlay.hpp"
#include "game/overlays/HelpPageOverlay.hpp"
#include "game/overlays/IDCardOverlay.hpp"
#include "platform/gpu/Image.hpp"
#include "tests/game/overlays/OverlayFixture.hpp"

namespace test {
namespace {

using platform::Ticker;

constexpr Point ANYWHERE{300, 600};
constexpr Point OK{-220, -180};
constexpr Point MORE{220, -180};
constexpr Point FINAL{0, -180};

struct InspectedHelpPage : HelpPageOverlay {
    using HelpPageOverlay::HelpPageOverlay;
    using HelpPageOverlay::player;
};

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
        for (const Point at : each.taps) {
            EXPECT_EQ(events, "");
            tap(at);
        }
        EXPECT_EQ(events, "close;");
        EXPECT_FALSE(shows<HelpPageOverlay>());
    }
    EXPECT_TRUE(missingNames(platform::Missing::Path).empty());
}

TEST_F(InformationTest, TheDragPageMovesItsHandAndWaitsForTheMuseum) {
    auto& page = open<InspectedHelpPage>(9, note("close"));
    page.startDragDisplay(0, -405, -94, 255);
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
