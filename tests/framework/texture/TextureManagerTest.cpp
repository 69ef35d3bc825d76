/*
 * Runs the texture manager against files held in memory, so each test decides which images and
 * atlas descriptions exist. The fixture installs the asset source and then adds the atlas "paged",
 * whose descriptions are read at that moment and not at the load. PNG pages finish loading at a
 * tick, so the atlas tests load, tick and then look textures up. Outcomes are judged by the order
 * of callbacks in `heard`, by region widths that tell regions apart, and by the count of texture
 * bytes in use.
 */
#include "framework/texture/TextureManager.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/texture/TextureAtlasData.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/gpu/Atf.hpp"
#include "tests/support/CapturedLines.hpp"

#include <gmock/gmock.h>

namespace com::pellbrook::texture {
namespace {

using platform::Ticker;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Files = std::map<std::string, Bytes>;

class MemorySource : public assets::AbstractAssetSource {
public:
    explicit MemorySource(const Files& files) : _files(files) {}

    [[nodiscard]] bool hasAsset(const std::string& id) const override { return _files.contains(id); }
    [[nodiscard]] std::optional<Bytes> getByteArray(const std::string& id) const override {
        return hasAsset(id) ? std::optional(_files.at(id)) : std::nullopt;
    }

private:
    // A reference and not a copy, so a file that a test adds, erases or replaces is seen at the
    // next lookup. The map has to outlive every use of the source.
    const Files& _files;
};

Bytes png() {
    return codec::encodePng(Bitmap(8, 8, 0xFFFF0000));
}

Bytes atf() {
    // 8 by 8 pixels make four blocks of 4 by 4, and a DXT5 block takes 16 bytes, hence 64.
    return gpu::writeAtf({8, 8, Bytes(64)});
}

/// Regions told apart by their widths.
Bytes description(const std::map<std::string, int>& widths) {
    std::string xml = "<atlas>";
    for (const auto& [name, width] : widths) {
        xml += "<region name='" + name + "' x='0' y='0' height='1' width='" + std::to_string(width) + "'/>";
    }
    return platform::toBytes(xml + "</atlas>");
}

struct Textures : testing::Test {
    // Members are initialised before this body runs, so `files` is filled although it is declared
    // further down. The source has to be installed before `addAtlas`, which already reads p0.xml
    // and p1.xml.
    Textures() {
        assets::AssetManager::setAssetSource(std::make_unique<MemorySource>(files));
        TextureManager::addAtlas("paged", "p", {"i"});
    }

    Callback note(const std::string& text) {
        // The text is copied but the fixture is held by pointer, so the callback must have run or
        // been dropped by the time the test ends.
        return [this, text] { heard.push_back(text); };
    }

    // The numbered regions are spread over both pages and out of order, "icon" shares their prefix
    // without having a number, and "twice" is on both pages with different widths. The page images
    // exist at half size alone.
    Files files{{"p0.xml", description({{"i10", 10}, {"icon", 7}, {"twice", 1}})},
                {"p1.xml", description({{"i2", 2}, {"i0", 1}, {"twice", 5}})},
                {"p0HALF.png", png()},
                {"p1HALF.png", png()},
                {"a.atf", atf()},
                {"bQURT.atf", atf()}};
    std::vector<std::string> heard;
};

TEST_F(Textures, TheLargestAllowedVariantIsChosenAtfFirst) {
    struct Case {
        int level;
        std::vector<std::string> present;
        std::string chosen;
        double localScale;
    };
    // Level 2 rules out FULL, level 3 also HALF and level 4 also QURT. ATF goes before size: at
    // level 2 a plain .atf beats HALF.png. A sized file that is allowed beats the plain one, as
    // QURT.png does at level 3. With nothing left the suffix is empty and the scale stays 1.
    for (const Case& row :
         {Case{2, {"FULL.atf", "HALF.atf"}, "HALF.atf", 0.5}, Case{2, {"HALF.png", ".atf"}, ".atf", 1},
          Case{0, {".png"}, ".png", 1}, Case{3, {"HALF.png", "QURT.png", ".png"}, "QURT.png", 0.25},
          Case{4, {"QURT.png"}, "", 1}}) {
        files.clear();
        for (const std::string& ending : row.present) {
            // Empty contents are enough, since the choice rests on which files exist.
            files["x" + ending] = {};
        }
        TextureManager::maxAutoSizedTexture = row.level;
        TextureAtlasData entry("x", "x");
        // This call has to come before the check of the scale, because choosing the variant is
        // what sets it.
        EXPECT_EQ(entry.getSizedTextureSuffix("x"), row.chosen);
        EXPECT_EQ(entry.localScale(), row.localScale);
    }
}

TEST_F(Textures, PagesLoadLaterAndAnswerEveryCallerInOrder) {
    TextureManager::loadAtlas("paged", note("first"));
    TextureManager::loadAtlas("paged", note("second"));
    // A name that was not added is passed over without an error, and its callback is not kept.
    TextureManager::loadAtlas("unknown", note("never"));
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("paged"));
    Ticker::tick();
    // The atlas is loaded by now, so this callback runs inside the call and needs no further tick.
    TextureManager::loadAtlas("paged", note("at once"));
    EXPECT_THAT(heard, ElementsAre("first", "second", "at once"));
    // Two pages of 8 by 8 texels at 4 bytes each make 512 bytes, so the second request did not
    // load the pages again.
    EXPECT_EQ(gpu::Texture::totalBytes(), 2 * 8 * 8 * 4);
}

TEST_F(Textures, PrefixListsRunInNumberOrderAcrossPages) {
    TextureManager::loadAtlas("paged");
    Ticker::tick();
    const auto images = TextureManager::getImageFromAtlasList("paged", "i");
    std::vector<double> widths;
    for (const auto& image : *images) {
        widths.push_back(image->width());
    }
    // Sorting by name would put i10 before i2. "icon", 7 wide, is left out because no number
    // follows the prefix.
    EXPECT_THAT(widths, ElementsAre(1, 2, 10));
    // Asking again gives the same images, not new ones.
    EXPECT_EQ(TextureManager::getImageFromAtlasList("paged", "i"), images);
    // The region is 7 wide in the description, but the page is the half-size variant, so it spans
    // 3.5 texels.
    EXPECT_EQ(TextureManager::getTextureFromAtlasByName("paged", "icon")->texels().width, 3.5);
    // When two pages have a region of the same name, the later page wins: 5 from p1.xml, not 1
    // from p0.xml.
    EXPECT_EQ(TextureManager::getTextureFromAtlasByName("paged", "twice")->width(), 5);
    // Here 1 is a position in the ordered list i0, i2, i10, whereas the 10 in the next call is the
    // number within the name.
    EXPECT_EQ(TextureManager::getTextureFromAtlasByID("paged", 1)->width(), 2);
    EXPECT_EQ(TextureManager::getTextureFromAtlasByPrefixID("paged", "i", 10)->width(), 10);
    EXPECT_EQ(TextureManager::getTextureFromAtlasByName("paged", "absent"), nullptr);
    EXPECT_THAT(missingNames(platform::Missing::Texture), ElementsAre("paged/absent"));
}

TEST_F(Textures, ThePagesOfAnAtlasKnowWhichOfTheirSmallRegionsAreOneColour) {
    Bitmap page(40, 40, 0xFF204060);
    page.paste(Bitmap(14, 14, 0xFFFF0000), 20, 20); // 8 of the full-size page's pixels in its middle, with a ring
    page.at(0, 39) = 0xFF000000;
    files["f0HALF.png"] = codec::encodePng(page);
    // Descriptions use full-size units, so on this half-size page "red" covers texels 22 to 29
    // each way, inside the red square from 20 to 33. "corner" covers rows 37 and 38 and is itself
    // one colour, but the black texel at row 39 touches it. "edge" lies against the border of the
    // page, which does not count as another colour.
    files["f0.xml"] = platform::toBytes("<atlas><region name='red' x='44' y='44' width='16' height='16'/>"
                                        "<region name='edge' x='0' y='0' width='4' height='4'/>"
                                        "<region name='corner' x='0' y='74' width='4' height='4'/>"
                                        "<region name='large' x='40' y='40' width='36' height='36'/></atlas>");
    TextureManager::addAtlas("flat", "f");
    TextureManager::loadAtlas("flat");
    Ticker::tick();
    const auto colourOf = [](const char* name) {
        return TextureManager::getTextureFromAtlasByName("flat", name)->flatColour();
    };
    EXPECT_EQ(colourOf("red"), 0xFFFF0000);
    EXPECT_EQ(colourOf("edge"), 0xFF204060);
    EXPECT_EQ(colourOf("corner"), std::nullopt) << "a texel of another colour within sampling's reach";
    EXPECT_EQ(colourOf("large"), std::nullopt) << "too large to be looked at";
}

TEST_F(Textures, UnloadingAndReplacingFreeTexturesThatAreStillHeld) {
    TextureManager::loadAtlas("paged");
    Ticker::tick();
    const auto held = TextureManager::getImageFromAtlasList("paged", "i");
    // Adding the same name with the same file leaves the loaded pages in place.
    TextureManager::addAtlas("paged", "p", {"other"}, 2);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("paged"));
    TextureManager::unloadAtlas("paged");
    // `held` still refers to the images, so the memory is freed by the unload itself and not by
    // the last reference going away.
    EXPECT_EQ(gpu::Texture::totalBytes(), 0);

    // The reload manages without this file because the entry kept the description it read when it
    // was added.
    files.erase("p0.xml");
    TextureManager::loadAtlas("paged");
    Ticker::tick();
    const auto again = TextureManager::getTextureFromAtlasByName("paged", "icon");
    ASSERT_NE(again, nullptr);
    // A different file replaces the entry, which disposes of the old textures even though `again`
    // still points to one.
    TextureManager::addAtlas("paged", "elsewhere");
    EXPECT_TRUE(again->isDisposed());
}

TEST_F(Textures, ALoadSurvivesAnUnloadAndItsCallbackMayDestroyTheEntry) {
    TextureManager::loadAtlas("paged", note("dropped"));
    TextureManager::unloadAtlas("paged");
    // This callback removes the entry while its callbacks are being run, and "last", queued behind
    // it, must still be called. "dropped" went with the unload.
    TextureManager::loadAtlas("paged", [] { TextureManager::destroyAtlas("paged"); });
    TextureManager::loadAtlas("paged", note("last"));
    Ticker::tick();
    EXPECT_THAT(heard, ElementsAre("last"));
    EXPECT_FALSE(TextureManager::hasAddedAtlas("paged"));
    EXPECT_EQ(gpu::Texture::totalBytes(), 0);
}

TEST_F(Textures, AtfLoadsAtOnceUnlessForcedAndEveryVariantCoversTheSameArea) {
    TextureManager::addSolo("a", "a", 2);
    TextureManager::addSolo("b", "b");
    // The last argument puts the load off until a tick. "a", requested later without it, therefore
    // reports first.
    TextureManager::loadSolo("b", note("b"), true);
    TextureManager::loadSolo("a", note("a"));
    Ticker::tick();
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    // The texture is 8 texels wide. A scale of 2 makes that 8 / 2 = 4, and the quarter-size
    // variant makes it 8 / 0.25 = 32.
    EXPECT_EQ(TextureManager::getSoloTexture("a")->width(), 4);
    EXPECT_EQ(TextureManager::getSoloTexture("b")->width(), 32);
}

TEST_F(Textures, AFileThatIsMissingOrDamagedIsNamed) {
    const auto raises = [](const std::string& file) {
        return ThrowsMessage<std::runtime_error>(HasSubstr("Couldn't load texture " + file));
    };
    TextureManager::addSolo("none", "nothing");
    // The message names the file, not the entry. An absent file raises out of the load call
    // itself.
    EXPECT_THAT([] { TextureManager::loadSolo("none"); }, raises("nothing"));

    files.erase("p1HALF.png");
    EXPECT_THAT([] { TextureManager::loadAtlas("paged"); }, raises("p1HALF.png"));

    files["p1HALF.png"] = Bytes(20);
    TextureManager::loadAtlas("paged");
    // The file exists, so the load call succeeds, and the error comes out of the tick that
    // finishes the page. The failed attempt before it did not keep the atlas from being loaded
    // anew.
    EXPECT_THAT([] { Ticker::tick(); }, raises("p1HALF.png"));
}

TEST_F(Textures, AnAtlasWhoseFirstDescriptionIsMissingLoadsEmptyAndSaysSo) {
    const test::CapturedLines lines;
    files["q0HALF.png"] = png();
    // Lets q0HALF.png qualify, so the scale of 1 below is not due to the level ruling it out.
    TextureManager::maxAutoSizedTexture = 2;
    TextureAtlasData entry("q", "q");
    EXPECT_TRUE(lines.mention("There is no q0.xml"));
    EXPECT_EQ(entry.localScale(), 1) << "no variant is chosen before a load";

    // With no description there are no pages to wait for, so the callback runs within the call
    // although an image is there.
    entry.load(note("loaded"));
    EXPECT_THAT(heard, ElementsAre("loaded"));
    EXPECT_TRUE(entry.hasLoaded());
    EXPECT_EQ(entry.getTextureByName("i0"), nullptr);
    EXPECT_EQ(gpu::Texture::totalBytes(), 0);
}

TEST_F(Textures, AnAddBatchPausesOnlyWhenItsTimeIsUsedUp) {
    std::vector<SoloRequest> solos{{"a", "a"}, {"b", "b"}};
    TextureManager::addSoloBatch(solos, note("solos"), Seconds{100});
    // The first batch took the requests out of `solos`, so this one has no entries and still
    // reports.
    TextureManager::addSoloBatch(solos, note("empty"));
    std::vector<AtlasRequest> atlases{{"one", "p"}, {"two", "p"}};
    // A budget of zero is used up by a single entry, so "two" has to wait for a later tick.
    TextureManager::addAtlasBatch(atlases, note("atlases"), Milliseconds{0});
    EXPECT_TRUE(solos.empty() && atlases.empty());
    Ticker::tick();
    EXPECT_TRUE(TextureManager::hasAddedAtlas("one"));
    EXPECT_FALSE(TextureManager::hasAddedAtlas("two"));
    Ticker::tick(2);
    EXPECT_THAT(heard, ElementsAre("solos", "empty", "atlases"));
}

TEST_F(Textures, AnAddBatchTakesItsDescriptionsAsTheyWereWhenItBegan) {
    std::vector<AtlasRequest> atlases{{"batched", "p", {"i"}}, {"paged", "p", {"i"}}};
    TextureManager::addAtlasBatch(atlases, note("added"));
    // The batch has already read its files, so "batched" keeps a width of 2 for i2, while "later",
    // added after the batch, gets 20.
    files["p1.xml"] = description({{"i2", 20}});
    EXPECT_FALSE(TextureManager::hasAddedAtlas("batched")) << "the descriptions are parsed on a worker";
    Ticker::tick();
    EXPECT_THAT(heard, ElementsAre("added"));
    TextureManager::addAtlas("later", "p", {"i"});
    for (const char* name : {"batched", "later"}) {
        TextureManager::loadAtlas(name);
    }
    Ticker::tick();
    EXPECT_EQ(TextureManager::getTextureFromAtlasByName("batched", "i2")->width(), 2);
    EXPECT_EQ(TextureManager::getTextureFromAtlasByName("later", "i2")->width(), 20) << "read anew";
}

TEST_F(Textures, ALoadBatchPausesBetweenEntriesAndPassesOverUnknownOnes) {
    TextureManager::addSolo("a", "a");
    TextureManager::addSolo("b", "b");
    std::vector<std::string> names{"a", "unknown", "b"};
    TextureManager::loadSoloBatch(names, note("done"));
    EXPECT_TRUE(TextureManager::hasLoadedSolo("a"));
    // The pauses keep "b" back through three ticks, and it arrives at the fourth. The unknown name
    // neither fails nor ends the batch.
    Ticker::tick(3);
    EXPECT_FALSE(TextureManager::hasLoadedSolo("b"));
    Ticker::tick();
    EXPECT_TRUE(TextureManager::hasLoadedSolo("b"));
    EXPECT_THAT(heard, ElementsAre("done"));
}

} // namespace
} // namespace com::pellbrook::texture
