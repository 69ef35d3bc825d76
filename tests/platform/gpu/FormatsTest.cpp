/*
 * Checks the readers of compressed textures and of atlas descriptions. A single block worked out
 * by hand is decoded on the processor and drawn by the GPU, and both must agree. Damaged files and
 * descriptions must give an error, and extreme but readable numbers must do no harm.
 */
#include "platform/gpu/Atf.hpp"
#include "platform/gpu/TextureAtlas.hpp"
#include "tests/support/GpuScene.hpp"

namespace platform::gpu {
namespace {

using namespace test;

/// One block: the ends are red and blue, alpha 255 and 0; the first row steps through both palettes.
const AtfImage ONE_BLOCK{4, 4, {255, 0, 0x88, 0x0E, 0, 0, 0, 0, 0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x55, 0, 0}};

TEST(Atf, TheGpuAndTheProcessorDecodeAWrittenFileAlike) {
    const Bytes file = writeAtf(ONE_BLOCK);
    const Bitmap decoded = decodeDxt5(*readAtf(file));
    // The first row uses colour indices 0, 1, 2, 3 and alpha indices 0, 1, 2, 7. The second texel
    // is blue with alpha 0, which premultiplied is plain 0.
    EXPECT_EQ(decoded.at(0, 0), RED);
    EXPECT_EQ(decoded.at(1, 0), 0);
    // Index 2 mixes two thirds red with one third blue, 0xAA and 0x55; its alpha is 6/7 of 255, or
    // 0xDA.
    EXPECT_THAT(decoded.at(2, 0), IsColour(premultiply(0xDAAA0055)));
    EXPECT_THAT(decoded.at(3, 0), IsColour(premultiply(0x245500AA)));
    EXPECT_EQ(decoded.at(0, 1), BLUE);

    GpuScene scene(4, 4);
    scene.root.add<Image>(*Texture::fromAtf(file));
    const Bitmap frame = scene.host.capture();
    for (std::size_t texel = 0; texel < 16; ++texel) {
        // Over black a premultiplied colour stays as it is and only the alpha becomes full.
        EXPECT_THAT(frame.pixels()[texel], IsColour(decoded.pixels()[texel] | BLACK)) << texel;
    }
}

TEST(Atf, TheOlderHeaderIsRead) {
    // The length 23 counts what follows it: 7 more header bytes and the 16 of the block. Width and
    // height are powers of two, so 2 stands for 4 texels.
    Bytes file{'A', 'T', 'F', 0, 0, 23, 5, 2, 2, 1, 0, 0, 16};
    file.insert(file.end(), ONE_BLOCK.blocks.begin(), ONE_BLOCK.blocks.end());
    EXPECT_EQ(readAtf(file)->blocks, ONE_BLOCK.blocks);
}

TEST(Atf, DamageGivesAnError) {
    const Bytes file = writeAtf(ONE_BLOCK);
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(readAtf(ByteView(file).first(length))) << length;
    }
    // The signature, the length, the format, the width, the height, the levels and the chunk's length.
    for (const auto& [offset, value] :
         {std::pair{0, 0}, {8, 255}, {12, 0x85}, {13, 12}, {14, 40}, {15, 0}, {16, 255}}) {
        // A fresh copy each time, so that one changed byte alone must cause the error.
        Bytes damaged = file;
        damaged[offset] = value;
        EXPECT_FALSE(Texture::fromAtf(damaged)) << offset;
    }
}

TEST(AtlasDescription, DamageGivesAnError) {
    for (const char* xml :
         {"", "<atlas><region", "<font/>", R"(<atlas><region name="a" x="0" y="0" width="1"/></atlas>)",
          R"(<atlas><region x="0" y="0" width="1" height="1"/></atlas>)",
          R"(<atlas><region name="a" x="0" y="0" width="1" height="1" trimX="far"/></atlas>)"}) {
        // An optional attribute such as trimX may be absent, but one that is present must be a
        // number.
        EXPECT_FALSE(TextureAtlas::fromXml(xml)) << xml;
    }
}

TEST(AtlasDescription, ARegionFarOutsideThePageIsHarmless) {
    auto atlas =
        TextureAtlas::fromXml(R"(<atlas><region name="a" x="-1e300" y="1e18" width="1e308" height="9"/></atlas>)");
    atlas->setTexture(Texture::fromBitmap(Bitmap(16, 16, RED)));
    // The numbers are finite and so parse, but no integer type holds 1e300; the region has to be
    // cut to the page before it is turned into texels.
    EXPECT_TRUE(atlas->getTexture("a")->opaqueCore().isEmpty());
}

} // namespace
} // namespace platform::gpu
