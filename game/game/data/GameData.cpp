/*
 * Gives the game static access to one shared catalogue and keeps the player's progress beside it.
 * importSets() fills the catalogue and setupData() then applies the set table; both must come
 * before load(), which marks the owned parts and checks the loadout against them. Counts, draws
 * and lookups are passed on to Catalogue and DigDraws. importSets() and forgetSets() replace the
 * catalogue, after which pointers to its old sets and parts must not be used.
 */
#include "game/game/data/GameData.hpp"

#include "framework/apis/API.hpp"
#include "framework/assets/AssetManager.hpp"
#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "game/game/data/Catalogue.hpp"
#include "game/game/data/CatalogueFile.hpp"
#include "game/game/data/DigDraws.hpp"
#include "game/game/data/Milestones.hpp"
#include "game/game/data/SaveRecord.hpp"

#include <algorithm>
#include <stdexcept>

namespace com::marrowjet::haf {

namespace {

constexpr int PROGRESS_SLOT = 0;
constexpr int PRESET_GAMES_FINISHED = 3;

/// A part by its set and its place there: 0 for the head, 1 to 4 for the bones.
struct PartPlace {
    int dinoID;
    int place;
};

/// Beyond the starting loadout.
constexpr std::array<PartPlace, 3> STARTING_SPARES{{{0, 2}, {1, 3}, {2, 4}}};
constexpr PartPlace LAST_OF_FIRST_HALF{8, 0};
constexpr std::array<PartPlace, 6> LAST_OF_ALL{{{18, 0}, {19, 0}, {15, 2}, {16, 3}, {17, 3}, {17, 4}}};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

// The set must exist, as its pointer is used unchecked, so the catalogue has to be filled first.
BoneData& partAt(PartPlace where) {
    return *catalogue().set(where.dinoID)->parts().at(where.place);
}

/// Each slot takes a part of the set with its own number, which the player is given if need be.
void equipStartingLoadout() {
    const auto give = [](PartPlace where) {
        partAt(where).isUnlocked = true;
        return partAt(where).boneID;
    };
    // Slot 1, for example, takes the head of set 1 here and, in the loop below, place 2 of set 1,
    // its second bone.
    for (int slot = 0; slot < std::ssize(GameData::heads); ++slot) {
        GameData::heads.at(slot) = give({slot, 0});
    }
    for (int slot = 0; slot < std::ssize(GameData::bones); ++slot) {
        GameData::bones.at(slot) = give({slot, slot + 1});
    }
}

// An id that the catalogue does not know fails just like a locked part or one of the wrong kind.
bool holdsOwnedParts(std::span<const int> slots, bool heads) {
    return std::ranges::all_of(slots, [heads](int boneID) {
        const BoneData* part = catalogue().part(boneID);
        return part != nullptr && part->isUnlocked && part->isHead == heads;
    });
}

int slotOf(std::span<const int> slots, int boneID) {
    const auto found = std::ranges::find(slots, boneID);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// An empty catalogue gives 0 instead of a division by zero.
double share(int part, int whole) {
    return whole == 0 ? 0 : static_cast<double>(part) / whole;
}

void finishPreset(std::span<const PartPlace> missing) {
    for (const PartPlace where : missing) {
        partAt(where).isUnlocked = false;
    }
    GameData::gamesFinished = PRESET_GAMES_FINISHED;
    // The loadout comes after the locking, so a part that it needs is owned even if it was among
    // the missing ones.
    equipStartingLoadout();
}

} // namespace

// headSlot runs from 0 to 2, and at() throws for anything else. The array is temporary but holds
// pointers to the static lists, so the reference stays good.
DinoLayoutList& GameData::dinoLayouts(int headSlot) {
    return *std::array{&dinoLayouts1, &dinoLayouts2, &dinoLayouts3}.at(headSlot);
}

void GameData::registerClasses() {
    CatalogueFile::registerClasses();
}

// Missing bytes and an unreadable file end in the same exception. It is thrown before anything is
// assigned, so a failed import leaves the earlier catalogue and quality in place.
void GameData::importSets(const std::optional<Bytes>& bytes) {
    Result<CatalogueFile> file = bytes ? CatalogueFile::decode(*bytes) : Error{"the file is missing"};
    if (!file) {
        throw std::runtime_error("Couldn't read the museum catalogue " +
                                 assets::AssetManager::describe(CatalogueFile::ASSET_ID) + ": " + file.error().message);
    }
    boneQuality = file->boneQuality;
    catalogue() = Catalogue(std::move(file->sets));
}

void GameData::setupData() {
    catalogue().applySetTable();
}

void GameData::forgetSets() {
    catalogue() = Catalogue();
}

DinoData* GameData::getDino(int dinoID) {
    return catalogue().set(dinoID);
}

BoneData* GameData::getBoneDataFromBoneID(int boneID) {
    return catalogue().part(boneID);
}

std::shared_ptr<classic::Container> GameData::getDrawing(int boneID) {
    return catalogue().drawing(boneID);
}

int GameData::getHeadLocation(int headID) {
    return slotOf(heads, headID);
}

int GameData::getBoneLocation(int boneID) {
    return slotOf(bones, boneID);
}

void GameData::makeAllOld() {
    catalogue().makeAllOld();
}

// Every part becomes new, even one that was owned before. An unknown id does nothing.
void GameData::unlockFullDino(int id) {
    if (DinoData* set = getDino(id)) {
        for (BoneData* part : set->parts()) {
            part->isUnlocked = true;
            part->isNew = true;
        }
    }
}

int GameData::numHeadsTotalIncludingHidden() {
    return static_cast<int>(catalogue().sets().size());
}

// Counts from the number of sets, as each has the same number of parts. numTotal() goes through
// the filter instead and leaves the hidden set out.
int GameData::numTotalIncludingHidden() {
    return numHeadsTotalIncludingHidden() * DinoData::NUM_PARTS;
}

int GameData::numHeadsTotal() {
    return catalogue().count({.bones = false});
}

int GameData::numBonesTotal() {
    return catalogue().count({.heads = false});
}

int GameData::numTotal() {
    return catalogue().count({});
}

int GameData::numHeadsUnlocked() {
    return catalogue().count({.bones = false, .locked = false});
}

int GameData::numBonesUnlocked() {
    return catalogue().count({.heads = false, .locked = false});
}

int GameData::numUnlocked() {
    return catalogue().count({.locked = false});
}

int GameData::numSetsComplete() {
    const auto counts = [](const DinoData& set) { return !set.isHidden() && set.allUnlocked(); };
    return static_cast<int>(std::ranges::count_if(catalogue().sets(), counts));
}

double GameData::percentUnlocked() {
    return share(numUnlocked(), numTotal());
}

double GameData::percentHeadsUnlocked() {
    return share(numHeadsUnlocked(), numHeadsTotal());
}

double GameData::percentBonesUnlocked() {
    return share(numBonesUnlocked(), numBonesTotal());
}

// Looks at the heads of all sets, the hidden one included, unlike the counts above.
bool GameData::anyHeadsLeft() {
    return std::ranges::any_of(catalogue().sets(), [](const DinoData& set) { return !set.head.isUnlocked; });
}

void GameData::save() {
    save::SaveManager::saveToSlot(writeSaveRecord(), PROGRESS_SLOT);
}

void GameData::load() {
    // The store reads an older copy where the newest holds a damaged record.
    save::SaveManager::saveMethod().setSlotCheck([](const save::SaveSlots& slots) -> std::optional<std::string> {
        // An empty slot passes the check, since a player without progress is not a damaged save.
        // load() then makes a fresh start.
        const bool holdsProgress = std::ssize(slots) > PROGRESS_SLOT && slots[PROGRESS_SLOT];
        return !holdsProgress || isSaveRecord(*slots[PROGRESS_SLOT]) ? std::nullopt
                                                                     : std::optional("its progress record is damaged");
    });
    const std::optional<Bytes> record = save::SaveManager::loadFromSlot(PROGRESS_SLOT);
    if (!record) {
        freshStart();
    } else if (!readSaveRecord(*record)) {
        warn("[GameData.load] The saved game is damaged; starting afresh");
        // A damaged record may have been read in part, so the ownership, loadout and coins are set
        // up anew.
        freshStart();
    } else if (!holdsOwnedParts(heads, true) || !holdsOwnedParts(bones, false)) {
        trace("[GameData.load] The saved loadout cannot be played");
        equipStartingLoadout();
    }
}

// True if `kept` holds more progress than `now`; equal amounts give false. A missing or unreadable
// slot measures as an empty ProgressSize, so a damaged record does not win over a good one.
// Records at other locations than the save's own are not compared.
bool GameData::isMoreProgress(const std::string& record, const amf::Object& kept, const amf::Object& now) {
    if (record != save::SaveManager::saveMethod().location()) {
        return false;
    }
    const auto progressIn = [](const amf::Object& properties) {
        const std::optional<Bytes> bytes = save::LocalStoreSaveMethod::slotIn(properties, PROGRESS_SLOT);
        return bytes ? measureSaveRecord(*bytes).value_or(ProgressSize{}) : ProgressSize{};
    };
    return progressIn(now) < progressIn(kept);
}

void GameData::freshStart() {
    startingSetup();
    // Storing nothing empties the slot, so until the next save() a load() starts afresh again.
    save::SaveManager::saveToSlot(std::nullopt, PROGRESS_SLOT);
}

void GameData::startingSetup() {
    // Everything is locked first, the hidden set included, because the steps below unlock the
    // starting parts.
    for (DinoData& set : catalogue().sets()) {
        set.setUnlocked(0);
    }
    for (const PartPlace where : STARTING_SPARES) {
        partAt(where).isUnlocked = true;
    }
    equipStartingLoadout();
    overallCoins = startingCoins;
}

PartList GameData::getPartList(bool includeHeads, bool includeBones, bool includeLocked, bool includeUnlocked) {
    return catalogue().parts({includeHeads, includeBones, includeLocked, includeUnlocked});
}

// With removeFromList the part leaves the caller's list, so that repeated draws cannot give it
// twice. The catalogue still owns it, and the pointer stays good. An empty list gives null.
BoneData* GameData::getRandomBoneFromList(PartList& parts, bool removeFromList) {
    const DigDraws draws(catalogue());
    return removeFromList ? draws.take(parts) : draws.pick(parts);
}

BoneData& GameData::fundADigResults(bool forceNewHead) {
    return DigDraws(catalogue()).fundADig(forceNewHead);
}

PartList GameData::megaDigResults() {
    return DigDraws(catalogue()).megaDig();
}

// Can be called again at any time: an achievement whose progress has reached 1 is not submitted
// again, and a name that the service does not know is skipped. Without a service nothing happens.
void GameData::updateAchievements() {
    const std::shared_ptr<apis::AbstractAchievements> service = apis::API::achievements;
    if (!service) {
        return;
    }
    for (const std::string& name : achievementsReached({gameScore, percentUnlocked(), numSetsComplete()})) {
        const apis::AchievementData* record = service->getByName(name);
        if (record != nullptr && record->progress < 1) {
            service->submitAchievement(name);
        }
    }
}

void GameData::testFiftyPercent() {
    for (DinoData& set : catalogue().sets().first(NUM_SETS / 2)) {
        // All bits set means all five parts. Unlike unlockFullDino(), this does not mark them as
        // new.
        set.setUnlocked(~0);
    }
    // The array is a temporary that lives until the call returns, which is as long as
    // finishPreset() uses its span.
    finishPreset(std::array{LAST_OF_FIRST_HALF});
}

// Leaves the six parts of LAST_OF_ALL locked and does not touch the hidden set, whereas
// testFullSet() unlocks that one as well.
void GameData::testNearFullSet() {
    for (int dinoID = 0; dinoID < HIDDEN_SET_ID; ++dinoID) {
        unlockFullDino(dinoID);
    }
    finishPreset(LAST_OF_ALL);
}

void GameData::testFullSet() {
    for (int dinoID = 0; dinoID < NUM_SETS; ++dinoID) {
        unlockFullDino(dinoID);
    }
    finishPreset({});
}

} // namespace com::marrowjet::haf
