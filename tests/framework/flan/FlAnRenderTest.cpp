/*
 * Checks what a player puts into its quad batch: matrices, order, overrides, and when the batch is
 * rebuilt at all. The fixture loads the test atlas and then builds a player on it, and each test
 * changes the player, renders it and reads the quads back. Quads come in layer order, so index 0
 * is the plain image, 1 the hand and 2 the eye. Some tests hold the batch or the image list
 * themselves, to look at it after the player has gone or moved on.
 */
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/core/Background.hpp"
#include "tests/framework/flan/TestClips.hpp"
#include "tests/support/CapturedLines.hpp"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;

std::vector<int> imagesIn(const gpu::QuadBatch& batch) {
    std::vector<int> ids;
    for (const auto& quad : batch.quads()) {
        // The test images are told apart by width: image n is n + 1 wide.
        ids.push_back(static_cast<int>(quad.texture->width()) - 1);
    }
    return ids;
}

/// Image 0, then "arm" (doubled, at 100, 0) with the image "arm.hand" (1, pivot 3, 4), then the flipbook "eye".
class FlAnRenderTest : public testing::Test {
protected:
    FlAnRenderTest() {
        // The atlas has to be loaded before the player is built, which takes its images by the
        // name "test".
        TestAssets::loadAtlas();
        ClipBuilder clip;
        FlAnLayer hand = clip.image(1, "arm.hand", Matrix::translation(5, 0));
        hand.pivotX = 3;
        hand.pivotY = 4;
        const FlAnLayer arm = clip.timeline("arm", {{hand}}, {2, 0, 0, 2, 100, 0});
        player = std::make_unique<FlAnPlayer>(clip.root({{clip.image(0), arm, clip.flipbook("eye", 20)}}), "test");
        // Frame n of the flipbook shows image n - 1, so the eye starts with image 2.
        player->gotoAndStop(3, "eye");
    }

    std::vector<int> rendered() {
        player->render();
        return imagesIn(*player->graphic);
    }

    Point handCorner() {
        player->render();
        return player->graphic->quads().at(1).matrix.apply(Point{});
    }

    TestAssets assets;
    std::unique_ptr<FlAnPlayer> player;
};

TEST_F(FlAnRenderTest, TransformsAndPinsActInTheirOwnSpaces) {
    // The pivot shifts the corner to 5 - 3 = 2 and 0 - 4 = -4; doubled and moved by the arm, that
    // is 104, -8.
    EXPECT_EQ(handCorner(), (Point{104, -8}));
    player->setTransform(Matrix::translation(10, 0), "arm");
    // The transform of a timeline acts inside its own matrix, so 10 is doubled to 20. That of an
    // image, below, acts outside and adds a plain 10.
    EXPECT_EQ(handCorner(), (Point{124, -8}));
    player->setTransform(Matrix::translation(10, 0), "arm.hand");
    EXPECT_EQ(handCorner(), (Point{134, -8}));
    player->setOverridePosition(std::make_shared<Point>(Point{0, 50}), "arm");
    // The pin replaces the arm's offset of 100, 0 but not the transforms: 4 + 20 + 10 = 34 and -8
    // + 50 = 42.
    EXPECT_EQ(handCorner(), (Point{34, 42}));
    EXPECT_EQ(player->getStateMatrix("arm")->tx, 100);
    // A state matrix leaves out the transform of its own instance but includes those above it: 5 ×
    // 2 + 20 = 30 from the pinned arm at 0.
    EXPECT_EQ(player->getStateMatrix("arm.hand")->tx, 30);
}

TEST_F(FlAnRenderTest, AChangeStaysDirtyUntilItIsDrawnAndNoLonger) {
    EXPECT_THAT(rendered(), ElementsAre(0, 1, 2));
    player->gotoAndStop(5, "eye");
    // An update without a render lies between, and it must not clear the mark that the eye has
    // changed.
    player->update(Milliseconds{16});
    EXPECT_THAT(rendered(), ElementsAre(0, 1, 4));

    player->graphic->reset();
    player->update(Milliseconds{100});
    // Nothing has changed since the last draw, so render leaves the emptied batch as it is.
    EXPECT_THAT(rendered(), ElementsAre());
}

TEST_F(FlAnRenderTest, AnImageBeyondTheListDrawsNothing) {
    // This frame shows the image numbered IMAGES, one past the end of the list.
    player->gotoAndStop(TestAssets::IMAGES + 1, "eye");
    EXPECT_THAT(rendered(), ElementsAre(0, 1));
}

TEST_F(FlAnRenderTest, AnInterruptSendsTheRestToAnotherBatch) {
    const auto below = player->graphic;
    const auto above = std::make_shared<gpu::QuadBatch>();
    player->setDrawInterrupt([&] { player->graphic = above; }, "arm");
    player->render();
    // The interrupt of a timeline runs after its children are drawn, so the hand still lands in
    // the first batch.
    EXPECT_THAT(imagesIn(*below), ElementsAre(0, 1));
    EXPECT_THAT(imagesIn(*above), ElementsAre(2));
}

TEST_F(FlAnRenderTest, HidingSilencesATimelinesInterruptButNotAnImages) {
    std::string calls;
    player->setDrawInterrupt([&] { calls += "hand "; }, "arm.hand");
    player->setDrawInterrupt([&] { calls += "eye "; }, "eye");
    player->setVisible(false, "arm.hand");
    player->setVisible(false, "eye");
    EXPECT_THAT(rendered(), ElementsAre(0));
    EXPECT_EQ(calls, "hand ");
}

TEST_F(FlAnRenderTest, AnInterruptMayDeleteThePlayer) {
    const auto batch = player->graphic;
    player->setDrawInterrupt([this] { player.reset(); }, "arm.hand");
    player->render();
    // Image 0 comes before the hand, yet no quad is left in the batch.
    EXPECT_EQ(batch->numQuads(), 0U);
}

TEST_F(FlAnRenderTest, QuadOverridesTouchOnlyTheirOwnInstance) {
    // The eye now shows image 1 like the hand, so an override kept by image instead of by instance
    // would show on both.
    player->gotoAndStop(2, "eye");
    FlAnPlayerImageState& hand = *player->getImageState("arm.hand");
    hand.quadMod = true;
    hand.quadCorners[1] = Point{0.5, 0};
    hand.quadScaleX = 0.5;

    EXPECT_EQ(handCorner(), (Point{104, -8}));
    const auto& quads = player->graphic->quads();
    // The arm's scale of 2 times 0.5 gives 1, while the corner, pivot included, stays where it
    // was.
    EXPECT_EQ(quads[1].matrix.a, 1);
    EXPECT_EQ(quads[1].style.texCoords[1], (Point{0.5, 0}));
    EXPECT_EQ(quads[2].style.texCoords, gpu::WHOLE_TEXTURE);

    // The hand leaves for a whole step; the state it comes back with, recycled or not, carries no overrides.
    player->gotoAndStop(0, "arm");
    player->update(Milliseconds{16});
    player->update(Milliseconds{16});
    ASSERT_FALSE(player->contains("arm.hand"));
    player->gotoAndStop(1, "arm");
    EXPECT_FALSE(player->getImageState("arm.hand")->quadMod);
    handCorner();
    EXPECT_EQ(player->graphic->quads().at(1).style.texCoords, gpu::WHOLE_TEXTURE);
    EXPECT_EQ(player->graphic->quads().at(1).matrix.a, 2);
}

TEST_F(FlAnRenderTest, APlayerLetsGoOfTheImagesOfItsAtlasAndTheLastToHoldThemFreesThem) {
    const std::weak_ptr<const texture::ImageList> images = texture::TextureManager::getImageFromAtlasList("test", "i");
    player.reset();
    // Images may be let go on a worker thread, so the check has to wait for the workers.
    platform::Background::waitForWorkers();
    EXPECT_FALSE(images.expired()) << "the loaded atlas keeps them";

    player = std::make_unique<FlAnPlayer>(ClipBuilder().root({{ClipBuilder().image(0)}}), "test");
    // The new player took its list before the unloading, which leaves it as the last holder.
    texture::TextureManager::unloadAtlas("test");
    EXPECT_FALSE(images.expired()) << "the player holds them";
    player.reset();
    platform::Background::waitForWorkers();
    EXPECT_TRUE(images.expired());
}

TEST_F(FlAnRenderTest, APlayerWithoutAClipIsHarmless) {
    const CapturedLines quiet;
    // The absent file yields a null clip, which the player has to accept.
    player = std::make_unique<FlAnPlayer>(FlAnFormatter::getFromAmfFile("absent.amf"), "test");
    EXPECT_FALSE(player->gotoAndPlay(2));
    player->update(Milliseconds{50});
    EXPECT_THAT(rendered(), ElementsAre());
}

} // namespace
} // namespace test
