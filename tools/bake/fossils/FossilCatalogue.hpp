#pragma once

#include "game/game/data/DinoData.hpp"
#include "game/game/data/SetTable.hpp"
#include "tools/bake/jobs/Job.hpp"

#include <string>
#include <vector>

namespace bake {

namespace haf = com::marrowjet::haf;

constexpr const char* FOSSIL_CATALOGUE = "fossils/catalogue.xml";

struct FossilPiece {
    int id = 0;
    std::string name;
    std::string fact;
    int depth = 0;
    /// Its drawing: "fossils/tyrannosaurus.svg#head".
    std::string art;
    Where where;

    /// 0 for the head, 1 to 4 for the bones.
    [[nodiscard]] int place() const { return id % haf::DinoData::NUM_PARTS; }
    [[nodiscard]] bool isHead() const { return place() == 0; }
    /// Its name in the drawing and in the museum's clip.
    [[nodiscard]] std::string instance() const { return isHead() ? "head" : "bone" + std::to_string(place()); }
};

struct FossilSet {
    int id = 0;
    std::string name;
    std::string about;
    std::string colour;
    double width = 0;
    std::string art;
    /// The head first.
    std::vector<FossilPiece> pieces;

    [[nodiscard]] const haf::SetRules& rules() const { return haf::SET_TABLE.at(id); }
};

/// The table that art/fossils/README.md describes. Raises an `ArtError` for whatever the game could not live with.
[[nodiscard]] std::vector<FossilSet> readFossilCatalogue(JobContext& context);

} // namespace bake
