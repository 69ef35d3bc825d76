/*
 * Checks the static AssetManager against real files in a temporary folder that stands in for the
 * application folder. The fixture installs a new FileAssetSource and the type folders before each
 * test; the tests then write files or hand in caches and read them back by id. Source and caches
 * belong to the manager, not the fixture, so a test sets up the cache it reads. Images are decoded
 * over ticks, so their answers are read after Ticker::tick.
 */
#include "framework/assets/AssetManager.hpp"

#include "framework/assets/FileAssetSource.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/storage/Address.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace com::pellbrook::assets {
namespace {

using platform::asText;
using platform::Ticker;
using platform::toBytes;
using testing::ElementsAre;

class Assets : public testing::Test {
protected:
    Assets() {
        storage::setApplicationFolder(app.path());
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        AssetManager::addAssetTypeSource("xml", "xml/");
        AssetManager::addAssetTypeSource("png", "png-dsk/");
        // With no file in either png folder, getAssetPath answers with the one added last.
        AssetManager::addAssetTypeSource("png", "png-and/");
    }

    test::TempFolder app;
    const Bitmap picture{2, 3, 0xFF123456};
};

TEST_F(Assets, FindsFilesThroughTheirTypeFolders) {
    EXPECT_EQ(AssetManager::getAssetPath("a/mega dig.png"), "app:/assets/png-and/a/mega%20dig.png");
    EXPECT_EQ(AssetManager::getAssetPath("cch/android.cch"), "app:/assets/cch/android.cch");
    // With false the path stays plain: no app:/ in front, and the space is not escaped as %20.
    EXPECT_EQ(FileAssetSource("assets/", false).getAssetPath("mega dig.png"), "assets/mega dig.png");

    app.write("dev.txt", "above");
    app.write("assets/xml/a/mega dig.xml", "inside");
    // No type folder is set for txt, so the id is joined to assets/ directly and climbs out to the
    // application folder.
    EXPECT_EQ(AssetManager::getStringFromBytes("../dev.txt"), "above");
    EXPECT_EQ(AssetManager::getStringFromBytes("a/mega dig.xml"), "inside");
    EXPECT_FALSE(AssetManager::getStringFromBytes("none.xml") || AssetManager::hasAsset("none.xml"));
    // The text file exists but holds no sound, so undecodable data gives null just as a missing
    // file does.
    EXPECT_FALSE(AssetManager::loadSound("none.mp3") || AssetManager::loadSound("../dev.txt"));
}

TEST_F(Assets, PrefersTheSpecialCacheThenTheCacheThenTheFile) {
    app.write("assets/xml/a.xml", "file");
    app.write("assets/all.cch", asText(AssetManager::getCacheBytes({{"a.xml", toBytes("cache")}}, true)));
    app.write("assets/special.cch", asText(AssetManager::getCacheBytes({{"a.xml", toBytes("special")}})));
    AssetManager::loadAssetCache("all.cch", true);
    EXPECT_EQ(AssetManager::getStringFromBytes("a.xml"), "cache");
    AssetManager::uncacheAsset("a.xml");
    EXPECT_EQ(AssetManager::getStringFromBytes("a.xml"), "file");
    // Puts the entry back, so that the special cache has to beat a cache hit and not merely the
    // file.
    AssetManager::loadAssetCache("all.cch", true);
    AssetManager::loadSpecialCache("special.cch");
    EXPECT_EQ(AssetManager::getStringFromBytes("a.xml"), "special");
}

TEST_F(Assets, GoesOnWithoutACacheThatIsMissingOrDamaged) {
    app.write("assets/cut.cch", "\x11\x03");
    app.write("assets/other.cch", "\x04\x01");
    for (const char* id : {"missing.cch", "cut.cch", "other.cch"}) {
        const test::CapturedLines lines;
        // Clears what an earlier round or test left, so that the null below comes from this id's
        // failed load.
        AssetManager::setAssetCache({});
        AssetManager::loadAssetCache(id);
        EXPECT_EQ(AssetManager::assetCache(), nullptr) << id;
        EXPECT_TRUE(lines.mention("No cache")) << id;
    }
}

TEST_F(Assets, ListsAndCachesWholeFolders) {
    app.write("assets/png-and/a/one.png", "1");
    app.write("assets/xml/a/b/two.xml", "2");
    // With true the folder is looked up in the type folders, and names are relative to it:
    // xml/a/b/two.xml becomes b/two.xml.
    EXPECT_THAT(AssetManager::listAssetsInPath("a", true), ElementsAre("b/two.xml", "one.png"));
    EXPECT_THAT(AssetManager::listAssetsInPath("xml/"), ElementsAre("a/b/two.xml"));
    EXPECT_THAT(AssetManager::listAssetsInPath("a/one.png"), ElementsAre());

    AssetManager::cacheAllAssetsInPath("", true);
    // With the files gone, only the cache can answer.
    std::filesystem::remove_all(app.path() / "assets");
    EXPECT_TRUE(AssetManager::hasAsset("a/one.png"));
    EXPECT_EQ(AssetManager::getStringFromBytes("a/b/two.xml"), "2");
}

TEST_F(Assets, AnswersAnImageListOnceWithNothingForBadImages) {
    AssetManager::setAssetCache({{"good.png", codec::encodePng(picture)}, {"bad.png", toBytes("junk")}});
    std::vector<ImageList> answers;
    const auto keep = [&answers](const ImageList& images) { answers.push_back(images); };
    AssetManager::loadImageList({{"gone", "gone.png"}}, keep);
    ASSERT_EQ(answers.size(), 1U) << "a missing image is answered at once";

    AssetManager::loadImageList({{"bad", "bad.png"}, {"gone", "gone.png"}, {"good", "good.png"}}, keep);
    EXPECT_EQ(answers.size(), 1U);
    Ticker::tick(2);
    ASSERT_EQ(answers.size(), 2U);
    // Failed images keep their keys with a null handle; at() would throw if a key were left out.
    EXPECT_FALSE(answers[1].at("bad") || answers[1].at("gone"));
    EXPECT_EQ(answers[1].at("good")->bitmap, picture);
}

TEST_F(Assets, KeepsAnAssetMovieUntilItIsUnloaded) {
    // The movie is a cache packed inside the cache, with its images named by class.
    AssetManager::setAssetCache({{"cast.cch", AssetManager::getCacheBytes({{"Dodo", codec::encodePng(picture)}})}});
    AssetManager::loadImage(
        "cast.cch", [](const ImageHandle&, const std::string&) {}, "cast", true);
    Ticker::tick();
    EXPECT_THAT(AssetManager::getClassFromAssetMovie("cast", "Dodo"), testing::Pointee(picture));
    AssetManager::unloadAssetMovie("cast");
    EXPECT_EQ(AssetManager::getClassFromAssetMovie("cast", "Dodo"), nullptr);
}

} // namespace
} // namespace com::pellbrook::assets
