/*
 * Checks where DinoLayout puts a head and a bone, and how it scales them as a sprite and as a quad
 * batch. The fixture feeds the asset cache a tiny atlas made in memory, so sizes and positions are
 * known exactly. The atlas and the bone quality are static state that has to be in place before a
 * test draws.
 */
#include "game/game/layouts/DinoLayout.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/FileAssetSource.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/game/data/GameData.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/gpu/QuadBatch.hpp"
#include "platform/gpu/Sprite.hpp"

#include <gtest/gtest.h>

namespace com::marrowjet::haf {
namespace {

/// A head of 100 by 50 units and a bone of 50 by 100, which together span 400 by 200.
class Layout : public testing::Test {
protected:
    Layout() {
        assets::AssetManager::setAssetSource(std::make_unique<assets::FileAssetSource>());
        // Both regions start at the same corner, which does no harm because only their sizes
        // matter here. At a bone quality of 2, 200 by 100 texels become 100 by 50 units.
        assets::AssetManager::setAssetCache({
            {"bone.xml", platform::toBytes(R"(<atlas><region name="bone0" x="0" y="0" width="200" height="100"/>
                                              <region name="bone1" x="0" y="0" width="100" height="200"/></atlas>)")},
            {"bone.png", codec::encodePng(Bitmap(200, 200))},
        });
        texture::TextureManager::addAtlas("bone", "bone");
        texture::TextureManager::loadAtlas("bone");
        platform::Ticker::tick();
        GameData::boneQuality = 2;
        layout.bones.push_back({1, 360, 120});
    }

    // Part 0 lies at (10, 20) and part 1 at (360, 120), so the layout reaches to (410, 220).
    DinoLayout layout{0, 10, 20};
};

TEST_F(Layout, DrawsTheHeadOnTopWhereItWasOrCentred) {
    const auto sprite = layout.drawAsSprite();
    // The last child is drawn on top, so the head has to come after the bone.
    EXPECT_EQ(sprite->children().front()->bounds(), (Rect{360, 120, 50, 100}));
    EXPECT_EQ(sprite->children().back()->bounds(), (Rect{10, 20, 100, 50}));
    EXPECT_EQ(layout.drawAsSprite(true)->bounds(), Rect::centred(400, 200));
}

TEST_F(Layout, ShrinksToTheTighterLimitAndNeverGrows) {
    // The smaller ratio wins: 300 / 400 and 50 / 200 give 0.25. A limit of -1 means none, and 800
    // / 400 is cut to 1.
    const std::array<double, 3> cases[]{{200, 200, 0.5}, {300, 50, 0.25}, {-1, 100, 0.5}, {800, -1, 1}};
    for (const auto& [maxW, maxH, scale] : cases) {
        EXPECT_EQ(layout.drawAsSprite(true, maxW, maxH)->bounds(), Rect::centred(400 * scale, 200 * scale));
    }
}

TEST_F(Layout, AddsToABatchAndLeavesItInPlace) {
    const auto batch = layout.drawAsQuadBatch(true);
    batch->setPosition(100, 50);
    EXPECT_EQ(layout.drawAsQuadBatch(true, 200, 200, batch), batch);
    EXPECT_EQ(batch->numQuads(), 4U);
    // The first two quads were laid out 400 wide, yet the total is 200, so the limits scale the
    // batch as a whole. Centred on its kept position (100, 50), it starts at (0, 0).
    EXPECT_EQ(batch->bounds(), (Rect{0, 0, 200, 100}));
}

} // namespace
} // namespace com::marrowjet::haf
