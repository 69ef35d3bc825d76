/*
 * Bakes a small studio with two clips, "one" and "two", again and again, and checks which jobs run
 * and which files remain. In between, the tests change sources, remove assets or plant mistakes.
 * `filesIn` compares whole asset folders, `cached` looks into the packed cache, and the names in
 * `baked` tell which jobs did any work. A bake counts as right only if it does no more than needed
 * and still leaves nothing stale.
 */
#include "framework/assets/AssetCache.hpp"
#include "tests/tools/bake/Studio.hpp"
#include "tools/bake/jobs/StampFolder.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Paths are taken relative to the folder, so two folders in different places are equal
            // when they hold the same files with the same content.
            files[entry.path().lexically_relative(folder)] = bake::hashOf(bake::readFile(entry.path()).value());
        }
    }
    return files;
}

class Jobs : public testing::Test {
protected:
    Jobs() { furnish(studio); }

    // Both clips use the part Dot, but only "two" uses the leaf. The tests on rebaking depend on
    // this. Calling it again writes the same content anew.
    static void furnish(const test::Studio& target) {
        target.write("parts/dot.xml", "<part id='Dot' r='9'><circle r='{r}' fill='#f00'/></part>");
        target.write("props/leaf.svg", "<svg><rect id='leaf' width='20' height='8'/></svg>");
        target.writeClip("one", "<Dot x='1:0 9:50' alpha='1:1 9:0'/><text outline='3'>Hello there</text>", 9);
        target.writeClip("two", "<art src='props/leaf.svg#leaf'/><Dot name='dot' r='{20 * random(1)}'/>");
    }

    [[nodiscard]] std::optional<std::string> cached(const std::string& id) const {
        // Reads the cache from disk on each call, so it shows the state after the latest bake. It
        // needs a bake to have written the cache.
        const auto cache =
            com::pellbrook::assets::decodeAssetCache(platform::asBytes(*studio.asset("cch/android.cch")), false);
        return cache->contains(id) ? std::optional(std::string(platform::asText(cache->at(id)))) : std::nullopt;
    }

    test::Studio studio;
};

TEST_F(Jobs, TwoBakesInDifferentPlacesGiveTheSameBytes) {
    const test::Studio other;
    furnish(other);
    // One thread here and four there: neither the order of the work nor the random radius in "two"
    // may show in the bytes.
    EXPECT_THAT(studio.bake({.threads = 1}).baked, ElementsAre("one", "two"));
    EXPECT_THAT(other.bake({.threads = 4}).baked, ElementsAre("one", "two"));
    EXPECT_EQ(filesIn(studio.assets()), filesIn(other.assets()));
}

TEST_F(Jobs, RebakesOnlyWhatReadTheChange) {
    studio.bakeCleanly();
    furnish(studio); // new times, same content
    EXPECT_THAT(studio.bake().baked, IsEmpty());

    studio.writeClip("one", "<Dot/>");
    EXPECT_THAT(studio.bake().baked, ElementsAre("one"));
    studio.write("props/leaf.svg", "<svg><rect id='leaf' width='30' height='8'/></svg>");
    EXPECT_THAT(studio.bake().baked, ElementsAre("two"));
    // No file that was read before has changed, but a new one in the clip's folder is enough.
    studio.write("clips/two/more.xml", "<clip id='more' prefix='m'><Dot/></clip>");
    EXPECT_THAT(studio.bake().baked, ElementsAre("two"));
    // A missing asset also makes its job run again, though no source has changed.
    std::filesystem::remove(studio.assets() / "png-and/one/oneQURT.png");
    EXPECT_THAT(studio.bake().baked, ElementsAre("one"));
    studio.write("parts/dot.xml", "<part id='Dot' r='9'><circle r='{r}'/></part>");
    // Both clips read the part, so both are baked.
    EXPECT_THAT(studio.bake().baked, ElementsAre("one", "two"));
}

TEST_F(Jobs, CopiedAssetsAreUpToDate) {
    studio.bakeCleanly();
    const test::Studio other;
    furnish(other);
    // Only the assets are copied. So what tells that they are up to date must travel with them,
    // and mustn't depend on the place of the art folder or the times of its files.
    std::filesystem::copy(studio.assets(), other.assets(), std::filesystem::copy_options::recursive);
    EXPECT_THAT(other.bake().baked, IsEmpty());
}

TEST_F(Jobs, NothingStaleIsLeftToWinOverANewFile) {
    studio.write("clips/one/format.xml", "<atlas format='atf'/>");
    studio.bakeCleanly();
    EXPECT_TRUE(studio.asset("one/oneHALF.atf"));
    EXPECT_TRUE(cached("two/two.amf"));
    const auto oldClip = studio.asset("one/one.amf");

    std::filesystem::remove(studio.art() / "clips/one/format.xml");
    studio.writeClip("one", "<Dot/>");
    // Only "one" is named, yet the packed cache must take up its new clip as well.
    studio.bake({.names = {"one"}});
    EXPECT_FALSE(studio.asset("one/oneHALF.atf"));
    EXPECT_NE(studio.asset("one/one.amf"), oldClip);
    EXPECT_EQ(cached("one/one.amf"), studio.asset("one/one.amf"));

    // With its sources gone, "two" has no job any more. The next full bake has to remove both its
    // files and its entry in the cache.
    std::filesystem::remove_all(studio.art() / "clips/two");
    studio.bakeCleanly();
    EXPECT_FALSE(studio.asset("two/two.amf"));
    EXPECT_FALSE(cached("two/two.amf"));
}

TEST_F(Jobs, AClipThatMovesToAnotherAtlasIsKept) {
    const std::string clip = "<clip id='guest' prefix='g'><Dot/></clip>";
    studio.write("clips/two/guest.xml", clip);
    studio.bakeCleanly();
    std::filesystem::rename(studio.art() / "clips/two/guest.xml", studio.art() / "clips/one/guest.xml");
    // One thread makes the jobs run one after the other. "two" made the guest last time and clears
    // its old assets, but must leave the file that now belongs to "one".
    studio.bake({.threads = 1});
    EXPECT_TRUE(studio.asset("guest/guest.amf"));
}

TEST_F(Jobs, AMistakeStopsTheBakeButNotABakeOfOthers) {
    studio.writeClip("one", "<circle");
    // With one thread, "one" fails before "two" gets its turn, so nothing is baked.
    const bake::BakeOutcome stopped = studio.bake({.threads = 1});
    EXPECT_THAT(stopped.errors, ElementsAre(HasSubstr("art/clips/one/main.xml:1: ")));
    EXPECT_THAT(stopped.baked, IsEmpty());

    // The broken clip isn't named, so its mistake doesn't matter here.
    const bake::BakeOutcome named = studio.bake({.names = {"two"}});
    EXPECT_THAT(named.errors, IsEmpty());
    EXPECT_THAT(named.baked, ElementsAre("two"));
    // `force` is needed because "two" is up to date after the bake above, and `keepGoing` lets the
    // bake go on past the mistake in "one".
    EXPECT_THAT(studio.bake({.threads = 1, .force = true, .keepGoing = true}).baked, ElementsAre("two"));
    EXPECT_THAT(studio.bake({.names = {"three"}}).errors, ElementsAre(HasSubstr("three")));
}

TEST_F(Jobs, AJobThatFailsLeavesItsLastAssetsWhole) {
    studio.bakeCleanly();
    const auto good = filesIn(studio.assets());

    // The clip is finished before the second image called "dot" fails the atlas.
    const std::string texture = "<texture id='dot' area='0 0 4 4'/>";
    studio.write("clips/one/main.xml", "<clip id='one'><Dot/></clip>" + texture + texture);
    EXPECT_THAT(studio.bake().errors, ElementsAre(HasSubstr("already has an image")));
    // The new clip was ready, but none of it may reach the assets, since the clip and its atlas
    // belong together.
    EXPECT_EQ(filesIn(studio.assets()), good);
    EXPECT_THAT(studio.bake().errors, testing::SizeIs(1)) << "the failed job passed for done";
}

TEST_F(Jobs, WhatAnInterruptedBakeLeftBehindIsClearedByTheNext) {
    studio.write("clips/one/format.xml", "<atlas format='atf'/>");
    studio.bakeCleanly();
    std::filesystem::remove(studio.art() / "clips/one/format.xml");

    // As far as a bake gets that is stopped while it writes.
    const bake::StampFolder stamps(studio.art(), studio.assets());
    // Leaves the record of a job that began and never ended, while the assets of the earlier bake,
    // with the compressed texture, still lie in the folder.
    stamps.takeInventory();
    stamps.recordUnfinished({.name = "one"}, {});

    studio.bakeCleanly();
    EXPECT_FALSE(studio.asset("one/oneHALF.atf"));
    EXPECT_TRUE(studio.asset("one/oneHALF.png"));
}

TEST(BakedFiles, NeverTakeThePlaceOfAPipeOrADevice) {
    const test::TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe";
    // A named pipe stands for files that aren't regular. Opening one for writing would normally
    // wait for a reader, so the refusal has to come before that.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);

    EXPECT_THROW(bake::writeFile(pipe, "picture"), std::runtime_error);
    // The pipe must still be a pipe, and not have been replaced by a regular file of that name.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

} // namespace
