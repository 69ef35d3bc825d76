/*
 * Turns the fossil catalogue into rows of text, one table for the sets and one for the pieces.
 * Each request reads the catalogue afresh, and each row starts from the columns that sharedColumns
 * makes from the set. The pieces table also draws every piece, because its rectangle is known only
 * from the drawing.
 */
#include "tools/bake/fossils/FossilTables.hpp"

#include "platform/core/Diagnostics.hpp"
#include "tools/bake/fossils/FossilCatalogue.hpp"
#include "tools/bake/fossils/FossilPicture.hpp"

namespace bake {
namespace {

using platform::numberText;

std::string truthText(bool truth) {
    return truth ? "1" : "0";
}

/// The columns that a set shares with its pieces.
Row sharedColumns(const FossilSet& set) {
    return {{"about", set.about},
            {"colour", set.colour},
            {"rarity", numberText(set.rules().rarity)},
            {"bonus", numberText(set.rules().bonusType)},
            {"strong", truthText(set.rules().strong)},
            {"hidden", truthText(set.id == haf::HIDDEN_SET_ID)}};
}

Table setsTable(JobContext& context) {
    Table table;
    // Rows keep the order of the catalogue. The head's id is taken from the first piece, so a set
    // needs at least one piece, with the head in front.
    for (const FossilSet& set : readFossilCatalogue(context)) {
        table.push_back(sharedColumns(set));
        table.back().insert({{"id", numberText(set.id)},
                             {"name", set.name},
                             {"width", numberText(set.width)},
                             {"head", numberText(set.pieces.front().id)},
                             {"art", set.art}});
    }
    return table;
}

Table piecesTable(JobContext& context) {
    SvgLibrary library(context);
    Table table;
    for (const FossilSet& set : readFossilCatalogue(context)) {
        for (const FossilPiece& piece : set.pieces) {
            // The same drawing step as in the bake, so these positions agree with the museum
            // positions in the catalogue file.
            const platform::Rect area = drawFossil(library, piece).area;
            // The set's name goes under "setName", since "name" is the piece's own; no other
            // column here clashes with a shared one.
            table.push_back(sharedColumns(set));
            table.back().insert({{"id", numberText(piece.id)},
                                 {"name", piece.name},
                                 {"fact", piece.fact},
                                 {"depth", numberText(piece.depth)},
                                 {"set", numberText(set.id)},
                                 {"setName", set.name},
                                 {"place", numberText(piece.place())},
                                 {"instance", piece.instance()},
                                 {"isHead", truthText(piece.isHead())},
                                 {"museumX", numberText(area.x)},
                                 {"museumY", numberText(area.y)},
                                 {"width", numberText(area.width)},
                                 {"height", numberText(area.height)},
                                 {"art", piece.art}});
        }
    }
    return table;
}

} // namespace

std::optional<Table> fossilTable(JobContext& context, std::string_view name) {
    if (name == "sets") {
        return setsTable(context);
    }
    if (name == "pieces") {
        return piecesTable(context);
    }
    // Tells an unknown name apart from a table without rows.
    return std::nullopt;
}

} // namespace bake
