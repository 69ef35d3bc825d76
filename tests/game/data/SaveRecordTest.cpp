/*
 * Pins the saved game to an exact run of bytes, then damages that run to see what a load gives up.
 * Each test goes through slot 0 of a local store in a temporary folder, so GameData and
 * SaveManager work together as in the game. GameData and the two audio tracks are static, which is
 * why the fixture sets them up anew. A record that cannot be read falls back to the starting state
 * as a whole, while a readable one with an unplayable loadout loses just the loadout.
 */
#include "framework/audio/Audio.hpp"
#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/CapturedLines.hpp"
#include "tests/support/SampleCatalogue.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace com::marrowjet::haf {
namespace {

using audio::Audio;
using save::SaveManager;

// clang-format off
const Bytes RECORD{
    4, 7,  4, 13,  4, 25,  4, 16,  4, 31,                              // sets 0 to 4
    4, 0,  4, 0,  4, 0,  4, 0,  4, 0,  4, 0,  4, 0,  4, 0,             // sets 5 to 12
    4, 0,  4, 0,  4, 0,  4, 0,  4, 0,  4, 0,  4, 0,  4, 0,             // sets 13 to 20
    4, 0x82, 0x2C,                                                     // best score 300
    5, 0x41, 0xB0, 0, 0, 0, 0, 0, 0,                                   // 2^28 coins
    4, 0,  4, 20,  4, 10,                                              // heads
    4, 1,  4, 7,  4, 13,  4, 24,                                       // bones
    4, 9,                                                              // games finished
    0, 1, 1, 0,                                                        // score bar, bonuses, effects, music
    4, 3,  4, 2,  4, 5,  4, 6,                                         // mega digs bought, used; adverts; free coins
};
// clang-format on
constexpr std::size_t SECOND_HEAD = 57;
// Offsets point at the value, one past its type byte. The sets take 42 bytes, the score 3 and the
// coins 9, so the heads start at 54 and the second head's value is at 57. The bones start at 60,
// which puts the fourth value at 67.
constexpr std::size_t LAST_BONE = 67;
// The four fields from here on may be absent, but only from the end and as whole pairs of bytes.
constexpr std::size_t TAIL = 74;

class SaveRecord : public testing::Test {
protected:
    // The folder is a member and so exists before this body runs. The store has to know it before
    // anything is saved.
    SaveRecord() {
        platform::storage::LocalStore::setFolder(folder.path());
        SaveManager::setSaveMethod(std::make_unique<save::LocalStoreSaveMethod>());
        Audio::sfx = std::make_unique<audio::AudioTrack>();
        Audio::music = std::make_unique<audio::AudioTrack>();
        test::startWithSampleCatalogue();
    }

    // Writes the bytes as they are, without GameData::save, so that damaged records reach the
    // loader too.
    static void load(Bytes record) {
        SaveManager::saveToSlot(std::move(record), 0);
        GameData::load();
    }

    static bool hasStartingLoadout() {
        return GameData::heads == std::array{0, 5, 10} && GameData::bones == std::array{1, 7, 13, 19};
    }

    test::TempFolder folder;
    test::CapturedLines lines;
};

TEST_F(SaveRecord, IsWrittenAsTheExample) {
    // Set 4 becomes full, so its mask is 31. In a mask, bit k stands for part 5 * set + k: 13 in
    // set 1 means parts 5, 7 and 8.
    GameData::unlockFullDino(4);
    GameData::bestScore = 300;
    // This value is written as an eight-byte double with type 5, unlike the smaller numbers, which
    // have type 4.
    GameData::overallCoins = 1 << 28;
    GameData::heads[1] = 20;
    GameData::bones[3] = 24;
    GameData::gamesFinished = 9;
    GameData::showScoreBar = false;
    // A volume is saved as on or off, and 0.5 still counts as on while 0.49 does not. Loading
    // therefore gives 1 and 0, not the old volumes.
    Audio::sfx->setVolume(0.5);
    Audio::music->setVolume(0.49);
    GameData::megaDigsBought = 3;
    GameData::megaDigsUsed = 2;
    GameData::adsWatched = 5;
    GameData::freeCoinCount = 6;
    GameData::save();
    EXPECT_EQ(SaveManager::loadFromSlot(0), RECORD);
}

TEST_F(SaveRecord, LoadsEverythingThatItSaves) {
    load(RECORD);
    EXPECT_EQ(GameData::getHeadLocation(20), 1);
    // Head 20 took the place of head 5, which is now in no slot.
    EXPECT_EQ(GameData::getHeadLocation(5), -1);
    EXPECT_EQ(std::pair(Audio::sfx->volume(), Audio::music->volume()), std::pair(1.0, 0.0));
    GameData::save();
    EXPECT_EQ(SaveManager::loadFromSlot(0), RECORD);
}

TEST_F(SaveRecord, MayEndOnlyBetweenTheFieldsOfItsTail) {
    GameData::megaDigsUsed = 0; // a damaged record leaves it as it was, and the shortest records come first
    for (std::size_t size = 0; size < RECORD.size(); ++size) {
        SCOPED_TRACE(size);
        load({RECORD.begin(), RECORD.begin() + static_cast<std::ptrdiff_t>(size)});
        // The whole record has 82 bytes, so the accepted lengths in this loop are 74, 76, 78 and
        // 80.
        const bool whole = size >= TAIL && (size - TAIL) % 2 == 0;
        EXPECT_EQ(SaveManager::slotHasData(0), whole);
        EXPECT_EQ(hasStartingLoadout(), !whole);
        EXPECT_EQ(GameData::numUnlocked(), whole ? 15 : 10);
        EXPECT_EQ(GameData::overallCoins, whole ? 1 << 28 : 10);
        // Mega digs used is the second field of the tail, so it needs 78 bytes. At 79 the record
        // is refused and the 2 from the round before remains.
        EXPECT_EQ(GameData::megaDigsUsed, size >= TAIL + 4 ? 2 : 0);
    }
}

TEST_F(SaveRecord, IsReadWholeOrNotAtAll) {
    // Zeroed first, so that the 300 and the 9 in the record would show if they were taken.
    GameData::bestScore = 0;
    GameData::gamesFinished = 0;
    Bytes record = RECORD;
    // Overwrites the type byte in front of the second head, in the middle of the record.
    record[SECOND_HEAD - 1] = 0x01;
    load(record);
    EXPECT_TRUE(lines.mention("The saved game is damaged"));
    EXPECT_EQ(GameData::bestScore, 0) << "what comes before the damage is not taken either";
    EXPECT_EQ(GameData::gamesFinished, 0);
    EXPECT_EQ(GameData::numUnlocked(), 10);
    EXPECT_TRUE(hasStartingLoadout());
}

TEST_F(SaveRecord, GivesUpOnlyALoadoutThatCannotBePlayed) {
    // In turn: an id past the last part, 104; a head that is not owned; an owned bone in a head
    // slot; an owned head in a bone slot; and a bone missing from set 0, whose mask 7 covers parts
    // 0 to 2.
    const std::pair<std::size_t, std::uint8_t> faults[]{
        {SECOND_HEAD, 105}, {SECOND_HEAD, 25}, {SECOND_HEAD, 21}, {LAST_BONE, 20}, {LAST_BONE, 3}};
    for (const auto& [offset, boneID] : faults) {
        Bytes record = RECORD;
        record[7] = 0; // The starting bone of set 3 is not owned.
        record[offset] = boneID;
        load(record);
        EXPECT_TRUE(hasStartingLoadout()) << int{boneID};
        // With set 3 cleared the record owns 14 parts. The fifteenth is bone 19, which comes back
        // with the starting loadout.
        EXPECT_EQ(GameData::numUnlocked(), 15);
        EXPECT_EQ(GameData::overallCoins, 1 << 28);
    }
}

} // namespace
} // namespace com::marrowjet::haf
