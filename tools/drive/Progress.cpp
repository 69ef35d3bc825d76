#include "tools/drive/Progress.hpp"

#include "game/game/data/GameData.hpp"

#include <map>

namespace drive {
namespace {

using com::marrowjet::haf::GameData;

/// A player past the tutorial, with coins to spend and this many of the hundred pieces.
void own(int pieces) {
    GameData::startingSetup();
    for (auto* part : GameData::getPartList()) {
        part->isUnlocked = part->isUnlocked || GameData::numUnlocked() < pieces;
    }
    GameData::gamesFinished = 3;
    GameData::overallCoins = 200;
    GameData::bestScore = 40;
}

const std::map<std::string, void (*)()> PRESETS{
    {"new", [] { GameData::startingSetup(); }},
    {"early", [] { own(10); }},
    {"regular",
     [] {
         own(30);
         GameData::gamesFinished = GameData::noPayNoAdsInterstitialLimit - 1;
         GameData::bestScore = 0;
     }},
    {"half", [] { own(49); }},
    {"magnets",
     [] {
         own(49);
         // The second skull draws eggs, the third repels them, and the last bone draws coins.
         GameData::heads = {0, 30, 35};
         GameData::bones = {11, 21, 13, 28};
     }},
    {"one-short", [] { own(99); }},
    {"full",
     [] {
         own(100);
         GameData::testFullSet();
         GameData::makeAllOld();
     }},
    {"dig-waiting",
     [] {
         own(30);
         GameData::megaDigsBought = GameData::megaDigsUsed + 1;
     }},
};

} // namespace

std::vector<std::string> progressNames() {
    std::vector<std::string> names;
    for (const auto& preset : PRESETS) {
        names.push_back(preset.first);
    }
    return names;
}

void startFrom(const std::string& name) {
    PRESETS.at(name)();
    GameData::save();
}

} // namespace drive
