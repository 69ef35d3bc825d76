/// A baked clip, played on the GPU, looks as the classic display list draws the authored one.

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/FileAssetSource.hpp"
#include "framework/flan/export/FlAnExporter.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/classic/Drawing.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "tests/support/ClassicShapes.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace com::pellbrook::flan::exporter {
namespace {

using platform::Pixel;
using test::box;
using test::frame;
using test::timeline;

// Side of the stage and of the square slot each baked image gets in the atlas, so a baked image
// has to fit into 256 by 256.
constexpr int SIDE = 256;
constexpr Pixel BACKGROUND = 0xFF202020;

// Scales along the content's own axes first, then turns, then moves, so a negative scale mirrors
// before the turn and the position stays exact.
Matrix pose(Point position, double angle = 0, double scaleX = 1, double scaleY = 1) {
    return Matrix::scaling(scaleX, scaleY)
        .then(Matrix::rotation(angle))
        .then(Matrix::translation(position.x, position.y));
}

/// Lopsided and far from its origin, so that a wrong pivot, turn or mirror shows.
std::shared_ptr<classic::Shape> flag(Point corner) {
    auto shape = box({corner.x, corner.y, 24, 12}, 0xFFC020);
    // The circle reaches past the box on the left and below, which leaves no symmetry to hide a
    // mistake.
    shape->graphics().beginFill(0x2080FF).drawCircle(corner + Point{4, 14}, 6);
    return shape;
}

/// Two frames, three timelines deep.
std::shared_ptr<classic::TimelineClip> author() {
    // The second frame matters: a timeline of a single frame is drawn as one image, and claw and
    // arm have to stay timelines.
    const auto claw = timeline("claw", {frame({{flag({5, -20}), pose({10, 0}, 0.7, 1.5, 0.8)}}), {}});
    const auto arm = timeline("arm", {frame({{box({0, -3, 30, 6}, 0xFFFFFF)}, {claw, pose({30, 0}, -0.4, -1)}}), {}});
    // One frame with two flags, so it is baked as one image unless an option breaks it apart.
    const auto still = timeline("still", {frame({{flag({0, 0})}, {flag({0, 0}), pose({0, 20}, 0.3)}})});
    const auto shifted = flag({-60, 30});
    // The name gives the shape a path that an option can address.
    shifted->setName("shifted");
    // From frame 1 to 2 the arm grows from 0.6 to 2 by 1.5, so an image baked only for its first
    // use would look blurred. The second frame also adds opacity and a skewed matrix.
    return timeline("", {frame({{arm, pose({60, 70}, 0.5, 0.6, 0.6)},
                                {still, pose({170, 30}, 0, 1.2, 1.2)},
                                {flag({-12, 0}), pose({60, 170})},
                                {shifted, pose({230, 140}, 0.2)}}),
                         frame({{arm, pose({90, 110}, -0.3, 2, 1.5)},
                                {still, pose({160, 170}, 1), classic::ColourTransform::opacity(0.6)},
                                {flag({-12, 0}), {1.5, 0.2, 0.8, 1.5, 50, 190}}})});
}

/// Packs the images into one column and loads it as the atlas "baked".
void loadAtlas(const ImageLibrary& images, const test::TempFolder& folder) {
    Bitmap page(SIDE, SIDE * static_cast<int>(images.size()));
    std::string xml = "<atlas>";
    for (const FlAnImage& image : images) {
        // Slots go by library ID, so the IDs have to run from 0 without gaps to stay on the page.
        const int y = SIDE * image.libraryID;
        page.paste(image.image, 0, y);
        // The region is named by the prefix "i" and the library ID; the same prefix is handed to
        // addAtlas below.
        xml += "<region name='i" + std::to_string(image.libraryID) + "' x='0' y='" + std::to_string(y) + "' width='" +
               std::to_string(image.image.width()) + "' height='" + std::to_string(image.image.height()) + "'/>";
    }
    folder.write("baked.xml", xml + "</atlas>");
    folder.write("baked.png", platform::asText(codec::encodePng(page)));
    // The folder is an absolute path, so the source must not put the application's assets in front
    // of it.
    assets::AssetManager::setAssetSource(
        std::make_unique<assets::FileAssetSource>(folder.path().string() + "/", false));
    texture::TextureManager::addAtlas("baked", "baked", {"i"});
    texture::TextureManager::loadAtlas("baked");
    // Loading proceeds with the ticks, so the loop has to drive them itself.
    while (!texture::TextureManager::hasLoadedAtlas("baked")) {
        platform::Ticker::tick();
    }
}

/// The largest difference of a channel's mean over any 4 by 4 block. Resampling softens an edge, which cancels out
/// within a block; an edge that is one pixel out of place gives about 50.
int worstBlockDifference(const Bitmap& first, const Bitmap& second) {
    constexpr int BLOCK = 4;
    int worst = 0;
    // The block moves one pixel at a time and not four, so a fault cannot hide by being split
    // between two fixed blocks.
    for (int y = 0; y + BLOCK <= SIDE; ++y) {
        for (int x = 0; x + BLOCK <= SIDE; ++x) {
            // Blue, green and red; alpha is left out.
            for (const int shift : {0, 8, 16}) {
                const auto sum = [&](const Bitmap& bitmap) {
                    int total = 0;
                    for (int index = 0; index < BLOCK * BLOCK; ++index) {
                        total += static_cast<int>(bitmap.at(x + index % BLOCK, y + index / BLOCK) >> shift & 0xFF);
                    }
                    return total;
                };
                // The sums are compared before dividing: four pixels of a block that are off by
                // 200 give 800 / 16 = 50.
                worst = std::max(worst, std::abs(sum(first) - sum(second)) / (BLOCK * BLOCK));
            }
        }
    }
    return worst;
}

struct Variant {
    // Also becomes the name of the test, so it may hold only letters and digits.
    const char* name;
    void (*configure)(FlAnExportOptions&);
};

const Variant VARIANTS[]{
    {"Defaults", [](FlAnExportOptions&) {}},
    {"HalfScaleAtFourfoldQuality", [](FlAnExportOptions& options) { options = FlAnExportOptions(0.5, 4); }},
    {"TrimmedAndBrokenApart",
     [](FlAnExportOptions& options) {
         // The empty path is the root timeline.
         options.addTrim("");
         options.addBreakApart("still");
         options.addQuality("shifted", 2);
     }},
    {"Flattened",
     [](FlAnExportOptions& options) {
         options.addQuality("", 1.5);
         options.addFlattenLayers("arm");
     }},
};

class BakedLook : public testing::TestWithParam<Variant> {};

TEST_P(BakedLook, MatchesTheAuthoredClip) {
    FlAnExportOptions options;
    GetParam().configure(options);
    ImageLibrary images;
    // A timeline that is baked once keeps its first colour, and "still" fades.
    const bool bakeTimelinesOnce = !options.getBreakApart("still");
    // The exporter fills images, and the clip refers to them by library ID, so both must come from
    // the same run.
    const FlAnClip clip = FlAnExporter::exportTimelineClip(author(), images, options, bakeTimelinesOnce).value();

    host::HeadlessHost host(SIDE, SIDE);
    gpu::Display display(host.stage());
    // The display takes the colour without alpha, while the bitmap below is filled with the opaque
    // pixel.
    display.setBackgroundColour(BACKGROUND & 0xFFFFFF);
    display.start();
    const test::TempFolder folder;
    loadAtlas(images, folder);
    FlAnPlayer player(std::make_shared<FlAnClip>(clip), "baked");
    display.root()->addChild(player.graphic);
    // A clip exported at half scale is drawn twice as large, so every variant is compared at the
    // authored size.
    display.root()->setScale(1 / options.scale);

    // A second copy, so the expected picture does not depend on anything the export did to the
    // first.
    const auto authored = author();
    // Frames count from 1 in both the authored clip and the player.
    for (const int number : {1, 2}) {
        authored->gotoAndStop(number);
        Bitmap expected(SIDE, SIDE, BACKGROUND);
        classic::draw(expected, *authored);

        player.gotoAndStop(number);
        player.render();
        // The limit of 20 leaves room for softened edges but stays well below the 50 or so of an
        // edge one pixel off.
        EXPECT_LE(worstBlockDifference(host.capture(), expected), 20) << "frame " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Options, BakedLook, testing::ValuesIn(VARIANTS),
                         [](const auto& variant) { return variant.param.name; });

} // namespace
} // namespace com::pellbrook::flan::exporter
