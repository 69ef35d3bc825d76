/*
 * Reads the fossil catalogue into sets of pieces and stops at the first entry that breaks a rule.
 * Sets and pieces take their ids from their position, so order in the source matters. Checks on a
 * single piece or set happen while it is read; the lengths of the museum's rows depend on the sets
 * together and are checked at the end.
 */
#include "tools/bake/fossils/FossilCatalogue.hpp"

#include "tools/bake/source/Element.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr std::string_view FOLDER = "fossils/";
constexpr std::string_view NOT_IN_FILE_NAMES = "/\\:*?\"<>|";
constexpr int MAX_DEPTH = 9;

constexpr double MAX_CASE_WIDTH = 520;
constexpr double CASE_GAP = 24;
/// In a shorter row cases pop into view; in a longer one a returning piece may find no home.
constexpr double MIN_ROW = 2900;
constexpr double MAX_ROW = 4000;
/// The credits stand at the end of the bottom row.
constexpr double CREDITS_ROOM = 437;
constexpr double ROW_TOLERANCE = 1;

/// The children, which must be so many elements of one kind.
std::vector<const Element*> entriesOf(const Element& parent, std::string_view tag, std::size_t count) {
    // These point into the parent's children, so the parent must outlive them. Characters between
    // the elements have an empty tag and are passed over.
    std::vector<const Element*> entries;
    for (const Element& child : parent.children) {
        if (child.tag == tag) {
            entries.push_back(&child);
        } else if (!child.tag.empty()) {
            child.fail(fmt::format("only <{}> belongs here", tag));
        }
    }
    if (entries.size() != count) {
        parent.fail(fmt::format("needs {} of <{}>, not {}", count, tag, entries.size()));
    }
    return entries;
}

// `set` holds the pieces read so far, without this one. Their count gives the id: the third piece
// of set 2 gets 2 * NUM_PARTS + 2.
FossilPiece readPiece(const Element& element, const FossilSet& set) {
    element.allowOnly("name depth fact");
    const double depth = element.number("depth");
    if (depth < 0 || depth > MAX_DEPTH || depth != std::floor(depth)) {
        element.fail("the depth must be a single digit");
    }
    FossilPiece piece{.id = set.id * haf::DinoData::NUM_PARTS + static_cast<int>(set.pieces.size()),
                      .name = element.text("name"),
                      .fact = element.text("fact"),
                      .depth = static_cast<int>(depth),
                      .where = element.where};
    piece.art = set.art + '#' + piece.instance();
    // Compares with earlier pieces only, which is enough because each later one is compared in its
    // turn.
    if (std::ranges::count(set.pieces, piece.depth, &FossilPiece::depth) > 0) {
        element.fail("another piece of the set has this depth");
    }
    // A greater depth lies further in front. The first piece read is taken as the head, so it must
    // come first in the set.
    if (!piece.isHead() && piece.depth > set.pieces.front().depth) {
        element.fail("no bone may lie in front of the head");
    }
    return piece;
}

FossilSet readSet(const Element& element, int id) {
    element.allowOnly("id name file width rarity bonus colour about");
    FossilSet set{.id = id,
                  .name = element.text("name"),
                  .about = element.text("about"),
                  .colour = element.text("colour"),
                  .width = element.number("width"),
                  .art = std::string(FOLDER) + element.text("file")};
    // The id in the source is a check on the order; the one that is kept comes from the position.
    if (element.number("id") != id) {
        element.fail(fmt::format("sets go in id order, so this one's id must be {}", id));
    }
    if (set.name.empty() || set.name.find_first_of(NOT_IN_FILE_NAMES) != std::string::npos) {
        element.fail("the name must be usable as a file name");
    }
    if (set.width <= 0 || set.width > MAX_CASE_WIDTH) {
        element.fail(fmt::format("the width must be positive and at most {}", MAX_CASE_WIDTH));
    }
    // The game's own rules decide these two values. The catalogue repeats them, and a mismatch
    // stops the reading rather than overriding the game.
    if (element.number("rarity") != set.rules().rarity || element.number("bonus") != set.rules().bonusType) {
        element.fail(
            fmt::format("the game gives this set rarity {} and bonus {}", set.rules().rarity, set.rules().bonusType));
    }
    // Pieces come last because readPiece() builds on the set's id and art, and each must be added
    // before the next is read.
    for (const Element* piece : entriesOf(element, "piece", haf::DinoData::NUM_PARTS)) {
        set.pieces.push_back(readPiece(*piece, set));
    }
    return set;
}

/// Even sets make the museum's top row and odd sets the bottom one; the hidden set comes last.
void checkRows(const std::vector<FossilSet>& sets, const Element& catalogue) {
    std::array<double, 2> rows{};
    for (const FossilSet& set : sets) {
        rows.at(set.id % 2) += set.width + CASE_GAP;
        const double longer = std::max(rows[0], rows[1]);
        // True from the set before the hidden one onwards, so the row length has to fit both
        // without the hidden set and with it. Shorter rows on the way there are not an error.
        const bool isComplete = set.id >= haf::HIDDEN_SET_ID - 1;
        if (isComplete && (longer < MIN_ROW || longer > MAX_ROW)) {
            catalogue.fail(fmt::format("up to set {} the longer row is {:.0f}; it must be {} to {}", set.id, longer,
                                       MIN_ROW, MAX_ROW));
        }
    }
    // The top row must be the longer one, by the room for the credits: 3400 above and 2963 below
    // differ by 437 and pass, while 3400 and 2960 differ by 440 and fail.
    if (std::abs(rows[0] - rows[1] - CREDITS_ROOM) > ROW_TOLERANCE) {
        catalogue.fail(fmt::format("the top row is {:.0f} longer than the bottom one; the credits need {}",
                                   rows[0] - rows[1], CREDITS_ROOM));
    }
}

} // namespace

std::vector<FossilSet> readFossilCatalogue(JobContext& context) {
    const Element catalogue = readElement(context, FOSSIL_CATALOGUE);
    std::vector<FossilSet> sets;
    // The number of sets read so far is the id that the next one must carry.
    for (const Element* element : entriesOf(catalogue, "set", haf::NUM_SETS)) {
        sets.push_back(readSet(*element, static_cast<int>(sets.size())));
    }
    checkRows(sets, catalogue);
    return sets;
}

} // namespace bake
