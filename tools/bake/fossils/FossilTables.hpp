#pragma once

/// The fossil catalogue as tables for timelines. Rows are in id order, so a row's index is its id.
/// Positions and drawings have their origin at the centre of the set's case; truth is 1 or 0.
///
/// `sets`, 21 rows:
///   id, name, about, colour, width     as in art/fossils/catalogue.xml
///   rarity, bonus, strong, hidden      0 to 5; type 1 to 10; whether the bonus is the strong one; the hidden set
///   head                               the piece id of its head; its bones follow
///   art                                the assembled skeleton, for `<art src>`
///
/// `pieces`, 105 rows:
///   id, name, fact, depth              as in art/fossils/catalogue.xml
///   set, place, instance, isHead       the set's id; 0 to 4; "head" or "bone1" to "bone4"
///   museumX, museumY, width, height    the rectangle of the piece's texture
///   art                                the piece where it lies in its case, for `<art src>`; placed at
///                                      (-museumX, -museumY) it has its texture's top left on the origin
///   setName, about, colour, rarity, bonus, strong, hidden     of its set

#include "tools/bake/jobs/Job.hpp"
#include "tools/bake/source/Table.hpp"

#include <optional>
#include <string_view>

namespace bake {

/// Nothing for any other name.
[[nodiscard]] std::optional<Table> fossilTable(JobContext& context, std::string_view name);

} // namespace bake
