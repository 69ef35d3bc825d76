// Holds the baked catalogue against the baked atlas, by the rules with which the game pins a picture to its body.

#include "framework/physics/DisplayObjectBitmapIso.hpp"
#include "framework/physics/IsoBody.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/data/PartPictures.hpp"
#include "platform/classic/Container.hpp"
#include "platform/codec/Png.hpp"
#include "platform/codec/Xml.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace com::marrowjet::haf {
namespace {

namespace storage = platform::storage;
using physics::Polygon;

// Ids run from 0 to 104: 21 sets of five, the hidden set included.
constexpr int NUM_PIECES = 105;
// Alpha is the top byte, so comparing a whole pixel with this tests for an alpha of at least 128,
// whatever its colour.
constexpr platform::Pixel HALF_OPAQUE = 0x80000000;

// The two members are on different scales: the texels are cut at half resolution, while the size
// keeps the full figures of the atlas description.
struct Picture {
    Bitmap texels;
    /// As the game measures the texture.
    Point size;
};

class BakedFossils : public testing::Test {
protected:
    // The catalogue has to be imported before a test asks GameData for a part or its drawing.
    BakedFossils() { GameData::importSets(read("amf/museum/museumData.amf")); }

    static Bytes read(const std::string& file) { return *storage::readFile(folder() / file); }
    static storage::Path folder() { return storage::applicationFolder() / "assets"; }

    /// Cut from the HALF pages, which have half the pixels that their descriptions speak of.
    static std::map<std::string, Picture> pictures() {
        std::map<std::string, Picture> found;
        for (const storage::Path file : storage::listFiles(folder() / "xml/bone")) {
            const Bitmap page = *codec::decodePng(read("png-and/bone/" + file.stem().string() + "HALF.png"));
            const codec::XmlElement atlas = *codec::parseXml(platform::asText(read("xml/bone/" + file.string())));
            for (const codec::XmlElement& region : atlas.children) {
                // Integer division rounds an odd coordinate down, so 101 becomes 50.
                const auto half = [&region](const char* name) { return region.integer(name).value() / 2; };
                found[region.attributeOr("name")] = {page.cropped(half("x"), half("y"), half("width"), half("height")),
                                                     {*region.number("frameWidth"), *region.number("frameHeight")}};
            }
        }
        return found;
    }
};

/// The picture in a clear margin, wholly opaque wherever the outside does not reach.
Bitmap solid(const Bitmap& picture, int margin) {
    // A negative origin widens the picture on all sides: 60 texels with a margin of 16 become 92.
    // The clear border joins up around the picture, so a flood from one corner reaches every side.
    const Bitmap padded =
        picture.cropped(-margin, -margin, picture.width() + 2 * margin, picture.height() + 2 * margin);
    // Starts wholly opaque and is cleared from the outside in. Holes enclosed by the picture are
    // not reached and stay opaque, as a body made of filled polygons would cover them.
    Bitmap filled(padded.width(), padded.height(), ~0U);
    for (std::vector<std::pair<int, int>> flood{{0, 0}}; !flood.empty();) {
        const auto [x, y] = flood.back();
        flood.pop_back();
        // The bounds are tested before either bitmap is read, since neighbours are pushed
        // unchecked. Skipping texels that are already clear is what makes the flood end.
        if (x >= 0 && y >= 0 && x < padded.width() && y < padded.height() && filled.at(x, y) != 0 &&
            padded.at(x, y) < HALF_OPAQUE) {
            filled.at(x, y) = 0;
            flood.insert(flood.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
    return filled;
}

// Takes the cross product of the two edges that meet at each corner and wraps round at the end.
// Edges (1, 0) and (0, 1) give 1, a turn the right way; corners listed in the opposite order fail.
// The small tolerance lets straight runs pass despite rounding.
bool isConvex(const Polygon& corners) {
    const auto corner = [&corners](std::size_t index) { return corners[index % corners.size()]; };
    for (std::size_t index = 0; index < corners.size(); ++index) {
        if ((corner(index + 1) - corner(index)).cross(corner(index + 2) - corner(index + 1)) < -1e-6) {
            return false;
        }
    }
    return true;
}

// Lays the traced body over the filled picture and compares them texel by texel. The score is the
// area both cover divided by the area either covers, so a body that is too large loses as much as
// one that is too small.
TEST_F(BakedFossils, TraceToConvexShapesThatCoverTheirPictures) {
    constexpr int MARGIN = 16;
    const auto atlas = pictures();
    double worst = 1;
    for (int boneID = 0; boneID < NUM_PIECES; ++boneID) {
        const BoneData& part = *GameData::getBoneDataFromBoneID(boneID);
        const pellbrook::physics::DisplayObjectBitmapIso iso(GameData::getDrawing(boneID));
        const auto body = pellbrook::physics::IsoBody::run(iso, iso.bounds);
        std::vector<Polygon> shapes;
        for (const physics::Shape& shape : body->shapes()) {
            // Keeps the polygon for the cover test below while checking it. An outline of another
            // kind would make std::get throw.
            EXPECT_TRUE(isConvex(shapes.emplace_back(std::get<Polygon>(shape.outline)))) << boneID;
        }

        const Picture& picture = atlas.at(PART_PREFIX + std::to_string(boneID));
        const Bitmap filled = solid(picture.texels, MARGIN);
        // A frame 200 wide with 100 texels and a bone quality of 2 gives one unit per texel. The
        // width's scale serves both axes.
        const double unitsPerTexel = picture.size.x / picture.texels.width() / GameData::boneQuality;
        // The body has its own origin, so the picture's corner is found from the graphic offset
        // less the part's pivot.
        const Point topLeft = body->userData.graphicOffset - Point{part.pivotX, part.pivotY};
        double both = 0;
        double either = 0;
        for (int y = 0; y < filled.height(); ++y) {
            for (int x = 0; x < filled.width(); ++x) {
                // Taking off the margin maps texel (16, 16) of the padded bitmap to the picture's
                // first, and the half moves the sample to the texel's centre.
                const Point point = topLeft + Point{x - MARGIN + 0.5, y - MARGIN + 0.5} * unitsPerTexel;
                const bool onBody = std::ranges::any_of(
                    shapes, [point](const Polygon& shape) { return physics::contains(shape, point); });
                both += onBody && filled.at(x, y) != 0 ? 1 : 0;
                either += onBody || filled.at(x, y) != 0 ? 1 : 0;
            }
        }
        EXPECT_GE(both / either, 0.85) << boneID;
        worst = std::min(worst, both / either);
    }
    // Records the tightest result in the test report, so that a slow drift towards the limit can
    // be seen.
    RecordProperty("worstCover", std::to_string(worst));
}

TEST_F(BakedFossils, HaveWhiteGlowsOfHalfTheirSizeThatFadeOutInTheMargin) {
    const auto atlas = pictures();
    for (int boneID = 0; boneID < NUM_PIECES; ++boneID) {
        const Picture& glow = atlas.at(GLOW_PREFIX + std::to_string(boneID));
        // A part of 200 by 100 needs a glow of 132 by 82: half of it, plus 32 in each direction.
        EXPECT_EQ(glow.size, atlas.at(PART_PREFIX + std::to_string(boneID)).size / 2 + (Point{32, 32}));
        // White with premultiplied alpha has the same value in all four bytes, such as 0x80808080
        // at about half strength.
        EXPECT_TRUE(std::ranges::all_of(glow.texels.pixels(),
                                        [](platform::Pixel pixel) { return pixel == (pixel >> 24U) * 0x01010101; }));
        // Somewhere the glow has to reach full strength; a wholly clear picture would pass the
        // check before this.
        EXPECT_EQ(std::ranges::max(glow.texels.pixels()), 0xFFFFFFFF);
        EXPECT_EQ(glow.texels.cropped(0, 0, glow.texels.width(), 1), Bitmap(glow.texels.width(), 1)) << boneID;
    }
}

} // namespace
} // namespace com::marrowjet::haf
