/*
 * Checks how clips are written to and read from AMF, which damaged clips are refused, and how
 * clips read ahead are handed out. Most tests start from one sample clip and compare the result
 * with a newly built copy. For reading ahead, a ClipsAhead starts the read, a tick of the clock
 * completes it, and a later read through FlAnFormatter is served from memory. Those tests
 * overwrite the file in between, so a good clip can only have come from the earlier read.
 */
#include "framework/flan/export/FlAnFormatter.hpp"

#include "framework/flan/export/ClipsAhead.hpp"
#include "framework/flan/export/FlAnRecords.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/core/Ticker.hpp"
#include "tests/framework/flan/TestClips.hpp"
#include "tests/support/CapturedLines.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

// Timeline 0 is the wheel and timeline 1 the root. The sample holds both kinds of blank frame: the
// third of the root has no layers, and the third of the wheel is no frame at all. The moved wheel
// makes two layers share one timeline and path but differ in their matrix.
FlAnClip sampleClip() {
    ClipBuilder clip;
    FlAnLayer spot = clip.image(3, "spot", {1, 2, 3, 4, 5.5, -6});
    spot.pivotX = 7.25;
    spot.alpha = 0.5;
    const FlAnLayer wheel = clip.flipbook("wheel", 3);
    FlAnLayer movedWheel = wheel;
    movedWheel.matrix.tx = 40;
    FlAnClip sample = *clip.root({{spot, wheel}, {spot, movedWheel}, {}});
    sample.timelineLibrary[0].frames[2].reset();
    return sample;
}

TEST(FlAnFormatter, ReadsBackWhatItWrote) {
    for (const bool compressed : {true, false}) {
        const auto clip =
            FlAnFormatter::getFromAmfBytes(FlAnFormatter::getAmfFile(sampleClip(), compressed), compressed);
        ASSERT_TRUE(clip);
        EXPECT_EQ(*clip, sampleClip());
    }
}

TEST(FlAnFormatter, MatchesMembersByNameAndTakesEitherKindOfNumber) {
    const amf::Value written = exporter::clipToAmf(sampleClip());
    const auto fewMembers = std::make_shared<amf::Traits>(
        amf::Traits{"com.pellbrook.flan.data.FlAnLayer", {"pathID", "pivotX", "type", "libraryID"}});
    amf::Object changed = *written.as<amf::Object>();
    // The values follow the order of the four names above, not that of the structure. A double for
    // an integer member loses its fraction, so 2.9 becomes path 2, and the integer 4 fills the
    // floating pivotX. Members left out keep their defaults.
    changed.set("root", amf::Object{fewMembers, {2.9, 4, 2.0, 1}});

    const auto clip = FlAnFormatter::getFromAmfBytes(amf::encode(changed), false);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->root, (FlAnLayer{.libraryID = 1, .type = FlAnLayer::TIMELINE, .pathID = 2, .pivotX = 4}));
}

void writeDigClip(const TestAssets& assets) {
    assets.folder.write("dig/dig.amf", platform::asText(FlAnFormatter::getAmfFile(sampleClip())));
}

void spoilDigClip(const TestAssets& assets) {
    assets.folder.write("dig/dig.amf", "no longer a clip");
}

TEST(FlAnFormatter, AClipReadAheadServesOneReadWhileItsOwnerLives) {
    const TestAssets assets;
    writeDigClip(assets);
    ClipsAhead kept;
    kept.read("dig");
    kept.read("absent");
    {
        // This owner dies after its read is complete, and its clip must go with it. Otherwise the
        // second read at the end of the test would still find one.
        ClipsAhead gone;
        gone.read("dig");
        platform::Ticker::tick();
    }
    spoilDigClip(assets); // whatever is served now was read before
    const CapturedLines lines;

    const auto clip = FlAnFormatter::getFromAmfFile("dig/dig.amf");
    ASSERT_TRUE(clip);
    EXPECT_EQ(*clip, sampleClip());
    // The one clip has been used up, so this read goes to the spoiled file and fails.
    EXPECT_FALSE(FlAnFormatter::getFromAmfFile("dig/dig.amf"));
}

TEST(FlAnFormatter, AKeptClipServesEveryReadWithOneCopyUntilItsOwnerClears) {
    const TestAssets assets;
    writeDigClip(assets);
    ClipsAhead keeper;
    keeper.keep("dig");
    // Keeping the same clip twice must still give one shared copy, which the comparison of the
    // second and third reads shows.
    keeper.keep("dig");
    ClipsAhead once;
    once.read("dig");
    platform::Ticker::tick();
    spoilDigClip(assets); // whatever is served now was read before
    const CapturedLines lines;

    const auto first = FlAnFormatter::requireFromAmfFile("dig/dig.amf");
    const auto second = FlAnFormatter::requireFromAmfFile("dig/dig.amf");
    const auto third = FlAnFormatter::requireFromAmfFile("dig/dig.amf");
    EXPECT_NE(first, second) << "the clip read for one use goes first";
    EXPECT_EQ(second, third);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, sampleClip());
    const auto own = FlAnFormatter::getFromAmfFile("dig/dig.amf");
    ASSERT_TRUE(own);
    // getFromAmfFile hands out a clip of the caller's own, where requireFromAmfFile shares the
    // kept one.
    EXPECT_NE(own, second);
    EXPECT_EQ(*own, sampleClip());

    keeper.clear();
    EXPECT_FALSE(FlAnFormatter::getFromAmfFile("dig/dig.amf"));
    EXPECT_EQ(*second, sampleClip()) << "a player that shows it keeps it";
}

TEST(FlAnFormatter, AClipReadAheadForSomebodyWhoWaitsCallsBackOnceItIsReadOrCannotBe) {
    const TestAssets assets;
    writeDigClip(assets);
    assets.folder.write("cut/cut.amf", "no longer a clip");
    const CapturedLines lines;
    for (const char* name : {"dig", "cut", "absent"}) {
        ClipsAhead reader;
        int calls = 0;
        reader.read(name, [&calls] { ++calls; });
        // The callback must wait for the tick, even for a file that is absent, so the caller is
        // not called back from inside its own read.
        EXPECT_EQ(calls, 0) << name;
        platform::Ticker::tick();
        EXPECT_EQ(calls, 1) << name;
        EXPECT_EQ(FlAnFormatter::getFromAmfFile(clipAssetId(name)) != nullptr, name == std::string("dig")) << name;
        // This check has to follow the read above it, because it is that read which logs the
        // reason.
        EXPECT_EQ(lines.mention("Cannot read " + clipAssetId(name)), name != std::string("dig"))
            << "the read that follows says why";
    }

    ClipsAhead keeper;
    keeper.keep("dig");
    platform::Ticker::tick();
    spoilDigClip(assets);
    int calls = 0;
    ClipsAhead reader;
    reader.read("dig", [&calls] { ++calls; });
    // No tick lies between: a clip that is already kept calls back from within read itself.
    EXPECT_EQ(calls, 1) << "one that is ready already";
    EXPECT_TRUE(FlAnFormatter::getFromAmfFile("dig/dig.amf"));
}

TEST(FlAnFormatter, NamesAMissingOrDamagedFile) {
    const TestAssets assets;
    Bytes file = FlAnFormatter::getAmfFile(sampleClip());
    assets.folder.write("good.amf", platform::asText(file));
    // Half of a good file still begins like one, so the damage shows only as the data runs out.
    file.resize(file.size() / 2);
    assets.folder.write("cut.amf", platform::asText(file));
    const CapturedLines lines;

    EXPECT_TRUE(FlAnFormatter::getFromAmfFile("good.amf"));
    for (const char* name : {"cut.amf", "absent.amf"}) {
        EXPECT_FALSE(FlAnFormatter::getFromAmfFile(name));
        EXPECT_TRUE(lines.mention(name));
    }
}

TEST(FlAnFormatter, RefusesAClipThatBreaksARule) {
    // Being static, this helper can be used by the lambdas below without a capture, and they need
    // to be free of captures to convert to plain function pointers. It returns the wheel in the
    // second frame of the root.
    static const auto wheel = [](FlAnClip& clip) -> FlAnLayer& { return clip.timelineLibrary[1].frames[1]->layers[1]; };
    // Each entry breaks one rule of a clip that is otherwise sound. Setting the library id to 1
    // puts the root inside itself, while id 2 is one past the two timelines, and label frame 4 is
    // one past the three frames of the wheel.
    const std::map<std::string, void (*)(FlAnClip&)> damages{
        {"holds itself", [](FlAnClip& clip) { wheel(clip).libraryID = 1; }},
        {"negative timeline", [](FlAnClip& clip) { wheel(clip).libraryID = -1; }},
        {"path out of range", [](FlAnClip& clip) { wheel(clip).pathID = 3; }},
        {"unknown kind", [](FlAnClip& clip) { wheel(clip).type = FlAnLayer::Type{3}; }},
        {"huge unnamed id", [](FlAnClip& clip) { clip.timelineLibrary[0].frames[1]->layers[0].pathID = 1 << 28; }},
        {"layer count", [](FlAnClip& clip) { ++clip.timelineLibrary[1].frames[1]->layersNum; }},
        {"frame count", [](FlAnClip& clip) { ++clip.timelineLibrary[0].framesNum; }},
        {"no frames", [](FlAnClip& clip) { clip.timelineLibrary[0] = {}; }},
        {"label past the end", [](FlAnClip& clip) { clip.timelineLibrary[0].frameLabels["late"] = 4; }},
        {"root out of range", [](FlAnClip& clip) { clip.root.libraryID = 2; }},
        {"table too small", [](FlAnClip& clip) { clip.maxNonRef = 0; }},
        {"doubles at every level",
         [](FlAnClip& clip) {
             ClipBuilder builder;
             FlAnLayer inner = builder.image(0);
             // Each level holds the one below it twice, so 40 small timelines stand for 2 to the
             // 40th images, about a million million. The reader has to refuse this without
             // visiting each instance.
             for (int level = 0; level < 40; ++level) {
                 inner = builder.timeline("instance" + std::to_string(level), {{inner, inner}});
             }
             clip = *builder.root({{inner}});
         }},
    };
    const CapturedLines quiet;
    for (const auto& [name, damage] : damages) {
        // The clip is built anew each time, so no refusal can be due to an earlier damage.
        FlAnClip clip = sampleClip();
        damage(clip);
        EXPECT_FALSE(FlAnFormatter::getFromAmfBytes(FlAnFormatter::getAmfFile(clip))) << name;
    }
}

} // namespace
} // namespace test
