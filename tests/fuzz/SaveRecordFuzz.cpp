#include "framework/save/SaveManager.hpp"
#include "game/game/data/SaveRecord.hpp"
#include "tests/fuzz/SoundInput.hpp"
#include "tests/support/SampleCatalogue.hpp"

#include <cstdlib>

namespace {

using com::marrowjet::haf::GameData;

void requirePlayable(std::span<const int> slots, bool heads) {
    for (const int boneID : slots) {
        const auto* part = GameData::getBoneDataFromBoneID(boneID);
        if (part == nullptr || !part->isUnlocked || part->isHead != heads) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    platform::Diagnostics::setSink([](std::string_view) {});
    test::startWithSampleCatalogue();
    return 0;
}

platform::Bytes fuzz::soundInput() {
    GameData::startingSetup();
    return com::marrowjet::haf::writeSaveRecord();
}

/// Whatever the save slot holds, loading it leaves a game that can be played and saved. No save method is installed,
/// so the slots stay in memory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    com::pellbrook::save::SaveManager::saveToSlot(platform::Bytes(data, data + size), 0);
    GameData::load();
    requirePlayable(GameData::heads, true);
    requirePlayable(GameData::bones, false);
    GameData::fundADigResults();
    GameData::save();
    return 0;
}
