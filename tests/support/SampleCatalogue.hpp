#pragma once

#include "game/game/data/CatalogueFile.hpp"
#include "game/game/data/GameData.hpp"

namespace test {

/// A catalogue that needs no bake: every part is a square of side 60, and part ids are 5 × set + place.
inline com::marrowjet::haf::CatalogueFile sampleCatalogue() {
    using namespace com::marrowjet::haf;
    CatalogueFile file{.boneQuality = 2};
    for (int dinoID = 0; dinoID < NUM_SETS; ++dinoID) {
        DinoData set{.name = "set " + std::to_string(dinoID), .dinoID = dinoID, .width = 332};
        for (int place = 0; place < DinoData::NUM_PARTS; ++place) {
            *set.parts().at(place) = {.dinoID = dinoID,
                                      .boneID = dinoID * DinoData::NUM_PARTS + place,
                                      .isHead = place == 0,
                                      .physics = polygonOutline({{0, 0}, {60, 0}, {60, 60}, {0, 60}})};
        }
        file.sets.push_back(std::move(set));
    }
    return file;
}

/// Leaves `GameData` as a new player finds it.
inline void startWithSampleCatalogue() {
    using com::marrowjet::haf::GameData;
    GameData::registerClasses();
    GameData::importSets(sampleCatalogue().encode());
    GameData::setupData();
    GameData::startingSetup();
}

} // namespace test
