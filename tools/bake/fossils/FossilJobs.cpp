/*
 * Reads the fossil catalogue, draws and checks each piece, and writes one catalogue file and one
 * atlas. A piece goes from drawFossil to partRecord, which checks its size, traces its outline and
 * checks its reach; the same picture then gives its texture and its glow. A piece that fails a
 * check raises an ArtError, which ends the job before either output is written.
 */
#include "tools/bake/fossils/FossilJobs.hpp"

#include "game/game/data/CatalogueFile.hpp"
#include "game/game/data/PartPictures.hpp"
#include "tools/bake/fossils/FossilOutline.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using platform::Point;
using platform::Rect;
using platform::physics::Polygon;

constexpr int VERSION = 3;

/// What fits the slots of the museum and the digs, and the lane.
constexpr Point MAX_HEAD_SIZE{180, 150};
constexpr Point MAX_BONE_SIZE{150, 140};
/// A bone waits on the bench with its centre of mass this far from two walls.
constexpr double MAX_BONE_REACH = 80;
/// The slots have a little room to spare, and a picture's clear rim needs none.
constexpr double ALLOWANCE = 1.1;
/// From the centre of the case: its ceiling, and the top of its name plate.
constexpr double CASE_TOP = -169;
constexpr double CASE_BOTTOM = 109;

// The reason continues a sentence that starts with the drawing's name, so it has to begin with a
// verb.
[[noreturn]] void reject(const FossilPiece& piece, const std::string& reason) {
    throw ArtError(piece.where, piece.art + ' ' + reason);
}

void checkSize(const FossilPiece& piece, const Rect& area, const FossilSet& set) {
    const Point limit = piece.isHead() ? MAX_HEAD_SIZE : MAX_BONE_SIZE;
    // With the allowance a head may measure about 198 x 165 and a bone 165 x 154; the message
    // gives the plain limits.
    if (area.width > limit.x * ALLOWANCE || area.height > limit.y * ALLOWANCE) {
        reject(piece, fmt::format("measures {:.0f} x {:.0f}; it must fit about {} x {}", area.width, area.height,
                                  limit.x, limit.y));
    }
    // No allowance here. The area is measured from the centre of the case, so a set 400 wide takes
    // x from -200 to 200.
    if (area.x < -set.width / 2 || area.right() > set.width / 2 || area.y < CASE_TOP || area.bottom() > CASE_BOTTOM) {
        reject(piece, fmt::format("sticks out of its case, which is {} wide and goes from y {} to {}", set.width,
                                  CASE_TOP, CASE_BOTTOM));
    }
}

void checkReach(const FossilPiece& piece, const Polygon& outline) {
    const Point centre = platform::physics::measure(outline).centroid;
    double reach = 0;
    for (const Point corner : outline) {
        // The larger distance along an axis counts, not the slant: a corner 60 across and 80 down
        // gives 80.
        reach = std::max({reach, std::abs(corner.x - centre.x), std::abs(corner.y - centre.y)});
    }
    // Heads are exempt; a bone may reach about 88.
    if (!piece.isHead() && reach > MAX_BONE_REACH * ALLOWANCE) {
        reject(piece, fmt::format("reaches {:.0f} from its centre of mass; the bench has room for about {}", reach,
                                  MAX_BONE_REACH));
    }
}

/// Its outline keeps the coordinates of the case.
haf::BoneData partRecord(const FossilPiece& piece, const FossilPicture& picture, const FossilSet& set) {
    checkSize(piece, picture.area, set);
    const std::vector<Polygon> outlines = fossilOutlines(picture);
    // Having no outline at all is refused here too, so front() below has one to give.
    if (outlines.size() != 1) {
        reject(piece, fmt::format("must be one connected shape, not {}", outlines.size()));
    }
    checkReach(piece, outlines.front());
    // The pivot is the museum position negated: an area with its top left at (-40, 25) gives the
    // pivot (40, -25).
    return {.dinoID = set.id,
            .boneID = piece.id,
            .isHead = piece.isHead(),
            .physics = haf::polygonOutline(outlines.front()),
            .pivotX = -picture.area.x,
            .pivotY = -picture.area.y,
            .museumX = picture.area.x,
            .museumY = picture.area.y,
            .museumDepth = piece.depth};
}

haf::DinoData setRecord(const FossilSet& set) {
    return {.name = set.name,
            .dinoID = set.id,
            .width = set.width,
            .rarity = set.rules().rarity,
            .bonusType = set.rules().bonusType,
            .bonusHeadStrength = set.rules().bonusHeadStrength(),
            .bonusBoneStrength = set.rules().bonusBoneStrength()};
}

void bakeFossils(JobContext& context) {
    SvgLibrary library(context);
    haf::CatalogueFile catalogue{.boneQuality = BONE_QUALITY};
    std::vector<AtlasImage> images;
    for (const FossilSet& set : readFossilCatalogue(context)) {
        // The reference holds until the next set is appended, so the pieces are filled in within
        // this turn.
        haf::DinoData& record = catalogue.sets.emplace_back(setRecord(set));
        for (const FossilPiece& piece : set.pieces) {
            const FossilPicture picture = drawFossil(library, piece);
            *record.parts().at(piece.place()) = partRecord(piece, picture, set);
            images.push_back(fossilTexture(piece, picture));
            images.push_back(fossilGlow(piece, picture));
        }
    }
    context.write(haf::CatalogueFile::ASSET_ID, catalogue.encode());
    writeAtlas(context, haf::PART_ATLAS, images);
}

} // namespace

std::vector<Job> fossilJobs(const std::filesystem::path& artFolder) {
    if (!std::filesystem::exists(artFolder / FOSSIL_CATALOGUE)) {
        return {};
    }
    return {{"fossils", VERSION, bakeFossils}};
}

} // namespace bake
