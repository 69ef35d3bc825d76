/*
 * Bakes small clips written as XML and checks what comes out: the pixels, the images in the atlas,
 * the timelines of the clip and the loose files. The picture tests mostly take one path: `played`
 * bakes the studio and draws a frame of clip "a", `reference` draws the expected scene as plain
 * SVG, and `shareThatDiffers` compares the two. Both pictures are 400 by 400 on black with the
 * origin in the middle, so the same coordinates serve on both sides. A small share of differing
 * pixels is allowed, because edges are smoothed differently.
 */
#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/classic/Drawing.hpp"
#include "platform/codec/Png.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/gpu/TextureAtlas.hpp"
#include "tests/tools/bake/Studio.hpp"
#include "tools/bake/clips/AuthoredClip.hpp"
#include "tools/bake/sheet/ContactSheet.hpp"

#include <gmock/gmock.h>

namespace {

using com::pellbrook::flan::FlAnPlayer;
using platform::Bitmap;
using platform::Matrix;
using platform::Rect;
using testing::ElementsAre;

// Coordinates run from -200 to 200 both ways. The black rectangle in `reference` and the shift by
// 200 for the classic list rely on this.
constexpr Rect VIEW = Rect::centred(400, 400);
constexpr platform::Pixel BLACK = 0xFF000000;

/// The share of pixels in which some channel differs by more than `tolerance`.
double shareThatDiffers(const Bitmap& a, const Bitmap& b, int tolerance) {
    // A failed expectation doesn't leave the function, so the loop below still has to stop at the
    // end of the shorter picture.
    EXPECT_EQ(a.pixels().size(), b.pixels().size());
    double differing = 0;
    for (std::size_t i = 0; i < std::min(a.pixels().size(), b.pixels().size()); ++i) {
        const auto differs = [&](unsigned shift) {
            // The casts to int matter: an unsigned difference would wrap round instead of going
            // below zero. For 0xFFFF8800 against 0xFFFF0000, shift 8 gives 0x88 - 0 = 136, which
            // is beyond a tolerance of 64.
            return std::abs(static_cast<int>(a.pixels()[i] >> shift & 0xFFU) -
                            static_cast<int>(b.pixels()[i] >> shift & 0xFFU)) > tolerance;
        };
        // A pixel counts once, however many of its channels differ. Alpha, at shift 24, isn't
        // compared.
        differing += differs(0) || differs(8) || differs(16) ? 1 : 0;
    }
    // In a view of 160,000 pixels, a limit of 0.0002 lets at most 31 pixels differ.
    return differing / static_cast<double>(a.pixels().size());
}

class Clips : public testing::Test {
protected:
    /// One frame of the clip "a" on black, as the game would show it.
    Bitmap played(int frame = 1, double scale = 1, bool small = false) {
        // Baking on each call lets a test change the sources between two calls and compare the
        // pictures.
        studio.bakeCleanly();
        return bake::drawContactSheet(studio.assets(), {.clip = bake::locateClip(studio.art(), "a"),
                                                        .frames = std::to_string(frame),
                                                        .area = VIEW,
                                                        .scale = scale,
                                                        .backdrop = "#000",
                                                        .small = small});
    }

    static Bitmap reference(const std::string& svg) {
        // The rectangle has no fill of its own, so it takes SVG's default black and matches the
        // backdrop of `played`.
        return bake::Drawing("<rect x='-200' y='-200' width='400' height='400'/>" + svg, {}).render(VIEW, 400, 400);
    }

    // Loads a baked atlas with its half-size image. `base` is folder and name, so "a/a" reads
    // "a/a.xml" and "a/aHALF.png".
    [[nodiscard]] platform::gpu::TextureAtlas page(const std::string& base) const {
        auto atlas = *platform::gpu::TextureAtlas::fromXml(studio.asset(base + ".xml").value());
        const auto texels = platform::codec::decodePng(platform::asBytes(studio.asset(base + "HALF.png").value()));
        // The scale tells the atlas that its texels are half size, so widths and heights come out
        // in full-size units.
        atlas.setTexture(platform::gpu::Texture::fromBitmap(*texels, {.scale = 0.5}));
        return atlas;
    }

    test::Studio studio;
};

TEST_F(Clips, ThePlayerDrawsWhatTheClassicListAndPlainSvgDraw) {
    studio.writeClip("a", R"(
        <group x="-80" y="-60" rotation="1:0 5:30" scale="1:0.2 5:1.5" pivot="20 10">
          <rect width="80" height="40" fill="#f80"/>
          <timeline name="arm" x="60" y="30" scaleX="-1" scaleY="0.5" frames="5">
            <group name="hand" rotation="45" x="-40"><path d="M0 0 H60 V70Z" fill="#0af"/></group>
          </timeline>
        </group>
        <timeline frames="9"><circle r="30" fill="#fff" y="120" x="= 20 * f" alpha="1:1 9:0.2 linear"/></timeline>)",
                     5);
    const Bitmap gpu = played(5);

    // The same scene worked out by hand for frame 5. The pivot moves the origin to (-80 + 20, -60
    // + 10) = (-60, -50) and is taken back after turning and scaling. The circle stands at 20 * 5
    // = 100, and halfway from frame 1 to 9 its alpha is halfway from 1 to 0.2, which is 0.6.
    const Bitmap svg = reference(R"svg(
        <g transform="translate(-60 -50) rotate(30) scale(1.5) translate(-20 -10)">
          <rect width="80" height="40" fill="#f80"/>
          <path transform="translate(60 30) scale(-1 0.5) translate(-40) rotate(45)" d="M0 0 H60 V70Z" fill="#0af"/>
        </g>
        <circle cx="100" cy="120" r="30" fill="#fff" opacity="0.6"/>)svg");
    // More than a twentieth of the view must be lit. Otherwise two empty pictures would pass the
    // comparison below.
    EXPECT_GT(shareThatDiffers(gpu, Bitmap(400, 400, BLACK), 64), 0.05);
    EXPECT_LT(shareThatDiffers(gpu, svg, 64), 0.0002);

    // From here the scene is built a second time, as a classic display list straight from the
    // source, without going through the baked assets.
    bake::JobContext context(studio.art(), {});
    bake::Stills stills(context);
    bake::PictureStore pictures;
    const bake::Node scene = bake::readScene(bake::atlasSources(context, "a").at(0), stills, pictures);
    const auto authored = bake::author(scene, pictures).root;
    authored->gotoAndStop(5);
    // The circle's timeline is the last child and has a playhead of its own, so it is sent to
    // frame 5 separately. The cast to a reference throws if that child is no timeline.
    dynamic_cast<platform::classic::TimelineClip&>(*authored->children().back()).gotoAndStop(5);
    Bitmap classic(400, 400, BLACK);
    // Moves the clip's origin to the middle of the bitmap, where `VIEW` has it.
    platform::classic::draw(classic, *authored, Matrix::translation(200, 200));
    EXPECT_LT(shareThatDiffers(gpu, classic, 64), 0.0002);
}

TEST_F(Clips, TilesAndSlicesLeaveNoSeamAtAnySize) {
    // Both shapes reach beyond the view on all sides, so no outer edge shows. Even turned by 7
    // degrees, the tiles have to reach only about 223 from the middle and have 310. The odd scales
    // and offsets keep the joints off whole pixels, where a seam would show.
    studio.writeClip("a", R"(
        <tiles area="-310 -310 620 620" tile="37 53" fill="#00f" rotation="7"/>
        <slices corner="150 170" scale="1.13" x="0.3">
          <rect x="-230" y="-230" width="460" height="460" rx="20" fill="#f00" opacity="0.5"/>
        </slices>)");
    for (const bool small : {false, true}) {
        const Bitmap frame = played(1, 1.37, small);
        // Half-transparent red over blue gives 0x80 red and 0x7F blue everywhere. Not one pixel
        // may stray by more than 2: a gap would let the blue through, and an overlap would add
        // red.
        EXPECT_EQ(shareThatDiffers(frame, Bitmap(frame.width(), frame.height(), 0xFF80007F), 2), 0) << small;
    }
}

TEST_F(Clips, LargeTintedAndTranslucentDrawingsAreDrawnWhole) {
    studio.writeClip("a", R"(<circle r="150" fill="#f00" tint="#0f0"/>
                             <rect x="-190" y="-20" width="380" height="40" fill="#fff" opacity="0.5"/>)");
    // The tint replaces the colour altogether, so the red circle is expected in pure green.
    const Bitmap svg = reference(R"(<circle r="150" fill="#0f0"/>
                                    <rect x="-190" y="-20" width="380" height="40" fill="#fff" fill-opacity="0.5"/>)");
    EXPECT_LT(shareThatDiffers(played(), svg, 64), 0.0002);
}

TEST_F(Clips, DrawingsFromTwoFilesKeepTheirOwnIdsAndClasses) {
    // Both files use the ids "shape" and "it" and the class "skin". If they were mixed up, one
    // file's shape or colour would turn up in the other's drawing.
    const auto file = [](const std::string& colour, const std::string& shape) {
        return "<svg><style>.skin { fill: " + colour + " }</style><defs>" + shape +
               "</defs><g id='it' transform='translate(500)'><use href='#shape' class='skin'/></g></svg>";
    };
    studio.write("one.svg", file("#f00", "<circle id='shape' cx='-90' r='60'/>"));
    studio.write("two.svg", file("#00f", "<rect id='shape' width='80' height='80'/>"));
    studio.writeClip("a", "<g><art src='one.svg#it'/><art src='two.svg#it'/></g>");
    // The shift by 500 is missing here on purpose: an element is taken from its file without its
    // own transform.
    const Bitmap svg = reference("<circle cx='-90' r='60' fill='#f00'/><rect width='80' height='80' fill='#00f'/>");
    EXPECT_LT(shareThatDiffers(played(), svg, 64), 0.0002);
}

TEST_F(Clips, EveryNamedPlacementIsATimelineOfItsOwn) {
    studio.write("parts/count.xml",
                 "<part id='Count'><timeline frames='3'><timeline name='units' frames='10'/></timeline></part>");
    studio.writeClip("a", R"(<Count name="score"/><Count name="coins" scale="1:0 3:1"/>
                             <group name="sign"><circle name="mark" r="5"/></group>
                             <frame><Count name="same"/><timeline name="other" frames="4"/></frame>
                             <frame length="2" label="on"><Count name="same"/><timeline name="other" frames="5"/></frame>)",
                     3);
    studio.bakeCleanly();
    FlAnPlayer player(studio.clip("a"));
    // Done in the first frame, where all three are on stage. The jump to another frame below then
    // shows which of them keep their place.
    for (const char* path : {"coins.units", "same", "other"}) {
        player.gotoAndStop(3, path);
    }
    player.gotoAndStopLabel("on");

    // "on" labels the second <frame>, which begins at frame 2 and lasts to 3.
    EXPECT_EQ(player.getCurrentFrame(), 2);
    EXPECT_EQ(player.getCurrentFrame("coins.units"), 3);
    // The score and the coins are two placements of one part, yet moving the coins leaves the
    // score at 1.
    EXPECT_EQ(player.getCurrentFrame("score.units"), 1);
    EXPECT_EQ(player.getCurrentFrame("sign.mark"), 1);
    // The placement called "same" is alike in both frames and so plays on as one timeline. "other"
    // has 4 frames in one and 5 in the next, so it is a new timeline that starts at 1.
    EXPECT_EQ(player.getCurrentFrame("same"), 3);
    EXPECT_EQ(player.getCurrentFrame("other"), 1);
}

TEST_F(Clips, ImagesAreSharedByLettersAndByTheStepsOfAFade) {
    studio.writeClip("a", R"(<text>abba baba</text><text y="40" width="50" lines="1">abab</text>
                             <circle r="9" alpha="1:1 60:0" scale="1:0 60:2"/>)",
                     60);
    studio.bakeCleanly();
    // Two images serve all the letters, one for a and one for b, over both texts. The other five
    // do for all 60 frames of the circle.
    EXPECT_EQ(page("a/a").names().size(), 2 + 5);
}

TEST_F(Clips, WhatKeepsStillIsStoredOnceForAllFrames) {
    const std::string scenery = "<repeat to='20'><circle r='3' x='{i * 9}'/></repeat><timeline frames='2'/>";
    studio.writeClip("a", scenery + "<circle r='9' x='1:0 50:90'/>" + scenery, 50);
    studio.bakeCleanly();
    // Three layers: the scenery below, the moving circle and the scenery above. The twenty dots of
    // each scenery don't count one by one, and the two sceneries can't be joined because the
    // circle passes between them.
    EXPECT_EQ(studio.clip("a")->timelineLibrary.back().frames[25]->layersNum, 3);
}

TEST_F(Clips, ATurnThatNeverChangesIsDrawnIntoTheTexels) {
    // Two copies turned alike, one turned otherwise, and one inside a group that turns as it plays.
    studio.writeClip("a", R"(
        <repeat var="x" values="-120 40">
          <g x="{x}" y="-150" rotation="30"><rect width="70" height="30" fill="#f80"/></g>
        </repeat>
        <g x="-60" y="-40" rotation="-50" scale="1.4"><rect width="70" height="30" fill="#0af"/></g>
        <group y="100" rotation="1:0 2:10"><rect x="-30" width="60" height="20" fill="#fff" rotation="20"/></group>)",
                     2);
    // In frame 1 the outer group still stands at 0 degrees, so only the inner 20 degrees of the
    // white bar show.
    const Bitmap svg = reference(R"svg(
        <rect width="70" height="30" fill="#f80" transform="translate(-120 -150) rotate(30)"/>
        <rect width="70" height="30" fill="#f80" transform="translate(40 -150) rotate(30)"/>
        <rect width="70" height="30" fill="#0af" transform="translate(-60 -40) rotate(-50) scale(1.4)"/>
        <rect x="-30" width="60" height="20" fill="#fff" transform="translate(0 100) rotate(20)"/>)svg");
    EXPECT_LT(shareThatDiffers(played(), svg, 64), 0.0005);

    // One image for both orange bars, one for the blue and one for the white.
    EXPECT_EQ(page("a/a").names().size(), 3);
    const auto clip = studio.clip("a");
    std::vector<bool> upright;
    for (const auto& timeline : clip->timelineLibrary) {
        ASSERT_GT(timeline.frames.size(), 1);
        ASSERT_TRUE(timeline.frames[1]);
        for (const auto& layer : timeline.frames[1]->layers) {
            if (layer.type == com::pellbrook::flan::FlAnLayer::IMAGE) {
                // With b and c at zero, the matrix only scales and moves, so any turn must already
                // be in the texels.
                upright.push_back(layer.matrix.b == 0 && layer.matrix.c == 0);
            }
        }
    }
    // The two orange bars and the blue one are upright. The white bar lies in a group that turns,
    // so its layer keeps a turned matrix.
    EXPECT_THAT(upright, testing::UnorderedElementsAre(true, true, true, false));
}

TEST_F(Clips, ALooseTextureTakesItsNumberAndItsSize) {
    const std::string dots = "<circle r='10' x='-50' fill='#f00'/><circle r='20' x='50' fill='#0f0'/>";
    studio.writeClip("a", dots);
    studio.write("clips/a/spark.xml", "<texture id='i1' area='0 0 50 20' scale='0.5'><circle r='40'/></texture>");
    const Bitmap svg = reference("<circle r='10' cx='-50' fill='#f00'/><circle r='20' cx='50' fill='#0f0'/>");
    EXPECT_LT(shareThatDiffers(played(), svg, 64), 0.0002);

    const auto atlas = page("a/a");
    // The loose texture claims "i1", so the two circles of the clip get "i0" and "i2". The picture
    // above shows that they still find their images.
    EXPECT_THAT(atlas.names(), ElementsAre("i0", "i1", "i2"));
    // The area of 50 by 20 is divided by the scale of 0.5, which gives 100 by 40.
    EXPECT_DOUBLE_EQ(atlas.getTexture("i1")->width(), 100);
    EXPECT_DOUBLE_EQ(atlas.getTexture("i1")->height(), 40);
}

TEST_F(Clips, AClipIsNeverSplitOverPages) {
    // The fill changes with `i`, so the three rectangles of a clip can't share one image, and each
    // clip brings three large ones.
    studio.write("clips/big/main.xml", R"(
        <repeat var="c" values="a b"><clip id="{c}" prefix="{c}">
          <repeat to="3"><rect width="1200" height="300" fill="#{c}0{i}" on="1"/></repeat>
        </clip></repeat>)");
    studio.bakeCleanly();
    // An atlas of several pages numbers them from 0 and writes no page under the plain name.
    EXPECT_FALSE(studio.asset("big/big.xml"));
    EXPECT_THAT(page("big/big0").names(), ElementsAre("a0", "a1", "a2"));
    EXPECT_THAT(page("big/big1").names(), ElementsAre("b0", "b1", "b2"));
}

TEST_F(Clips, CompressedTexturesLookLikeThePlainOnes) {
    studio.writeClip("a", "<circle r='120' fill='#1FA58C' stroke='#FFC531' stroke-width='12'/>");
    const Bitmap plain = played();
    // A file added beside the clip's own changes the format of the whole atlas in that folder.
    studio.write("clips/a/format.xml", "<atlas format='atf'/>");
    const Bitmap compressed = played();
    // Shows that the compressed texture was really used. Without this, comparing the plain picture
    // with itself would pass.
    EXPECT_NE(plain, compressed);
    EXPECT_LT(shareThatDiffers(plain, compressed, 48), 0.0002);
}

TEST_F(Clips, WritesPicturesAndFontsThatTheGameCanRead) {
    studio.write("clips/a/main.xml", R"(
        <picture file="scenes/one.png" area="-1 -1 2 2" size="30 20"><rect width="1" height="1" fill="#f00"/></picture>
        <font id="Names" file="fonts/Names.xml" size="50"/>)");
    studio.bakeCleanly();

    const Bitmap picture = *platform::codec::decodePng(platform::asBytes(studio.asset("scenes/one.png").value()));
    // The area of 2 by 2 is stretched over 30 by 20 pixels, so the unit square from (0, 0) to (1,
    // 1) fills the lower right quarter, from pixel (15, 10) on.
    EXPECT_EQ(picture.cropped(15, 10, 15, 10), Bitmap(15, 10, 0xFFFF0000));
    // The left half has to be as blank as a new bitmap.
    EXPECT_EQ(picture.cropped(0, 0, 15, 20), Bitmap(15, 20));

    const auto font =
        platform::gpu::BitmapFont::fromXml(page("a/a").getTexture("Names"), *studio.asset("fonts/Names.xml"));
    ASSERT_TRUE(font);
    // Differing widths show that the glyphs are proportional, and a negative kerning that "AV" is
    // drawn closer together.
    EXPECT_GT(font->glyph('W')->texture->width(), font->glyph('i')->texture->width());
    EXPECT_GT(font->glyph(' ')->advance, 0);
    EXPECT_LT(font->kerning('A', 'V'), 0);
}

TEST_F(Clips, WritesAScalablePictureThatDrawsLikeItsPng) {
    // The clip path and the stroke are the parts of this drawing that could go missing on the way
    // into the document.
    const std::string content = R"svg(<clipPath id="face"><circle r="0.8"/></clipPath>
        <g clip-path="url(#face)"><rect x="-1" y="-1" width="2" height="2" fill="#1FA58C"/></g>
        <path d="M-0.5 0.5 L0.5 -0.5" stroke="#FFC531" stroke-width="0.2"/>)svg";
    studio.write("clips/a/main.xml", R"(<picture file="scenes/one.png" area="-1 -1 2 2" size="30 20">)" + content +
                                         R"(</picture><picture file="scenes/one.svg" area="-1 -1 2 2" size="30 20">)" +
                                         content + "</picture>");
    studio.bakeCleanly();

    const std::string document = studio.asset("scenes/one.svg").value();
    EXPECT_TRUE(document.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_NE(document.find(R"(width="30" height="20" viewBox="-1 -1 2 2")"), std::string::npos);
    const Bitmap drawn = bake::Drawing(document, {}).render({0, 0, 30, 20}, 30, 20);
    const Bitmap picture = *platform::codec::decodePng(platform::asBytes(studio.asset("scenes/one.png").value()));
    // Of 600 pixels, fewer than 6 may differ.
    EXPECT_LT(shareThatDiffers(drawn, picture, 2), 0.01);
    // Pixel (14, 4) lies near (-0.03, -0.55) in the area: inside the clipping circle of 0.8 and
    // well away from the diagonal stroke, so it must have exactly the colour of the fill.
    EXPECT_EQ(drawn.cropped(14, 4, 1, 1), Bitmap(1, 1, 0xFF1FA58C));
}

} // namespace
