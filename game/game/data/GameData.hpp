#pragma once

#include "game/game/data/Counter.hpp"
#include "game/game/data/DinoData.hpp"
#include "game/game/data/SetTable.hpp"
#include "game/game/layouts/DinoLayout.hpp"
#include "platform/amf/Value.hpp"

#include <array>
#include <memory>
#include <optional>

namespace platform::classic {
class Container;
}

namespace com::marrowjet::haf {

class HaFPushNotifications;

/// Everything the screens share: the museum's catalogue, the player's progress, the game being played and the tuning.
/// Fields are read and written directly; call `save()` after a change that matters.
///
/// Start-up calls `registerClasses`, then `importSets`, `setupData` and `load`. From then on, pointers to sets and
/// parts last for the whole run.
class GameData {
public:
    GameData() = delete;

    // Bonus types.
    static constexpr int BONUS_SCORE_PLUS = 1;
    static constexpr int BONUS_SCORE_MULTI = 2;
    static constexpr int BONUS_COIN_PLUS = 3;
    static constexpr int BONUS_COIN_MULTI = 4;
    static constexpr int BONUS_COIN_MAGNET = 5;
    static constexpr int BONUS_EGG_MAGNET = 6;
    static constexpr int BONUS_EGG_REPEL = 7;
    static constexpr int BONUS_LIGHT = 8;
    static constexpr int BONUS_HEAVY = 9;
    static constexpr int BONUS_SCORE_GROW = 10;

    // Reward types.
    static constexpr int REWARD_2_ROUNDS = 1;
    static constexpr int REWARD_3_ROUNDS = 2;
    static constexpr int REWARD_5_ROUNDS = 3;
    static constexpr int REWARD_10_ROUNDS = 4;
    static constexpr int REWARD_20_ROUNDS = 5;
    static constexpr int REWARD_30_ROUNDS = 6;
    static constexpr int REWARD_40_ROUNDS = 7;
    static constexpr int REWARD_50_ROUNDS = 8;
    static constexpr int REWARD_5_EGGS_SCORED = 9;
    static constexpr int REWARD_8_EGGS_SCORED = 10;
    static constexpr int REWARD_10_EGGS_SCORED = 11;
    static constexpr int REWARD_5_EGGS_EATEN = 12;
    static constexpr int REWARD_10_EGGS_EATEN = 13;
    /// The coins paid, by reward type.
    static constexpr std::array rewardScores{0, 1, 2, 3, 5, 5, 5, 5, 5, 2, 4, 5, 2, 5};

    // Tuning.
    static constexpr int startingCoins = 10;
    static constexpr int fundADigCost = 10;
    static constexpr int videoAdReward = 10;
    static constexpr int levelStartCoins = 2;
    static constexpr int levelMaxCoins = 5;
    static constexpr int levelRandCoins = 3;
    static constexpr int levelStartEggs = 15;
    static constexpr int levelRandEggs = 4;
    static constexpr int levelMaxEggs = 100;
    /// Each of these happens once in so many games.
    static constexpr int megaDigReminderRate = 6;
    static constexpr int earnReminderRate = 5;
    static constexpr int shareReminderRate = 3;
    static constexpr int interstitialShowRate = 5;
    /// Finished games before the first interstitial, for a player who never watched a video and for one who did.
    static constexpr int noPayNoAdsInterstitialLimit = 10;
    static constexpr int watchedAdsInterstitialLimit = 20;

    // Progress that is saved, along with which parts are owned.
    static inline Counter bestScore;
    static inline Counter overallCoins;
    /// The loadout, as bone ids.
    static inline std::array<int, 3> heads{};
    static inline std::array<int, 4> bones{};
    /// The first game does not count; the dig that follows it does.
    static inline Counter gamesFinished;
    static inline bool showScoreBar = true;
    static inline bool showBonuses = true;
    /// A mega dig is waiting while fewer are used than bought.
    static inline Counter megaDigsBought;
    static inline Counter megaDigsUsed;
    static inline Counter adsWatched;
    static inline Counter freeCoinCount;

    // Progress since launch.
    static inline Counter gamesStarted;
    /// The museum's tutorial is still to come.
    static inline bool isInTutorial = false;
    static inline bool justSetHiscore = false;
    static inline Counter previousBestScore;
    static inline Counter latestScore;

    // The game being played.
    static inline Counter round;
    static inline Counter gameScore;
    static inline Counter gameCoins;
    static inline Counter roundScore;
    static inline Counter roundCoins;
    static inline Counter bonusScore;
    static inline Counter bonusCoins;
    /// The dinosaurs built on each of the three heads.
    static inline DinoLayoutList dinoLayouts1;
    static inline DinoLayoutList dinoLayouts2;
    static inline DinoLayoutList dinoLayouts3;
    static inline std::shared_ptr<DinoLayout> currentDinoLayout;
    static inline std::shared_ptr<DinoLayout> lostDinoLayout;

    /// For a build that wants push notifications; the store build leaves it empty.
    static inline std::shared_ptr<HaFPushNotifications> pushNotifications;

    /// Pixels of a part's texture per outline unit.
    static inline double boneQuality = 3.05;

    [[nodiscard]] static bool isFirstRun() { return gamesFinished == 0; }
    [[nodiscard]] static bool isSecondRun() { return gamesFinished == 1; }
    [[nodiscard]] static bool canAffordDig() { return overallCoins >= fundADigCost; }
    [[nodiscard]] static bool isMegaDigWaiting() { return megaDigsUsed < megaDigsBought; }
    /// `dinoLayouts1` to `dinoLayouts3`, by head slot from 0.
    [[nodiscard]] static DinoLayoutList& dinoLayouts(int headSlot);

    static void registerClasses();
    /// Reads the catalogue file. Raises `std::runtime_error` without a readable one: the game cannot go on.
    static void importSets(const std::optional<Bytes>& bytes);
    /// Gives the sets their rarities and bonuses.
    static void setupData();
    /// Empties the catalogue, as before `importSets`. Every pointer to a set or a part is left dangling.
    static void forgetSets();

    /// Each gives null for an id that the catalogue does not hold.
    [[nodiscard]] static DinoData* getDino(int dinoID);
    [[nodiscard]] static BoneData* getBoneDataFromBoneID(int boneID);
    /// The part's outline, for tracing. It is the same object on every call: do not change it.
    [[nodiscard]] static std::shared_ptr<classic::Container> getDrawing(int boneID);

    /// The first slot of the loadout that holds the part, or -1.
    [[nodiscard]] static int getHeadLocation(int headID);
    [[nodiscard]] static int getBoneLocation(int boneID);

    static void makeAllOld();
    /// Marks all five parts as owned and new.
    static void unlockFullDino(int id);

    // Totals. They leave out the hidden set unless they say otherwise.
    [[nodiscard]] static int numHeadsTotalIncludingHidden();
    [[nodiscard]] static int numTotalIncludingHidden();
    [[nodiscard]] static int numHeadsTotal();
    [[nodiscard]] static int numBonesTotal();
    [[nodiscard]] static int numTotal();
    [[nodiscard]] static int numHeadsUnlocked();
    [[nodiscard]] static int numBonesUnlocked();
    [[nodiscard]] static int numUnlocked();
    [[nodiscard]] static int numLeftToFind() { return numTotal() - numUnlocked(); }
    [[nodiscard]] static int numSetsComplete();
    /// From 0 to exactly 1.
    [[nodiscard]] static double percentUnlocked();
    [[nodiscard]] static double percentHeadsUnlocked();
    [[nodiscard]] static double percentBonesUnlocked();
    /// The hidden set's head counts too.
    [[nodiscard]] static bool anyHeadsLeft();

    /// Hands the progress to the disk at once; it is written on a thread of its own.
    static void save();
    /// Reads the newest saved record that can be read whole, the backup's where the newest cannot; starts afresh
    /// without one. A loadout that cannot be played gives way to the starting one.
    static void load();
    /// `startingSetup`, and the stored record is dropped.
    static void freshStart();
    /// For a wipe of the local store: true where the kept copy of a record holds more of the player's progress than
    /// the record now does. A copy of a record that holds none counts as none.
    [[nodiscard]] static bool isMoreProgress(const std::string& record, const amf::Object& kept,
                                             const amf::Object& now);
    /// The starting parts, coins and loadout. Everything else stays.
    static void startingSetup();

    /// In set order, each head before its bones; never a part of the hidden set.
    [[nodiscard]] static PartList getPartList(bool includeHeads = true, bool includeBones = true,
                                              bool includeLocked = true, bool includeUnlocked = true);
    /// Rarer parts less often. Null for an empty list.
    static BoneData* getRandomBoneFromList(PartList& parts, bool removeFromList = false);
    /// The part found, now owned; `isNew` tells whether it was missing before.
    static BoneData& fundADigResults(bool forceNewHead = false);
    /// Up to eight different missing parts, heads first. It unlocks none of them.
    [[nodiscard]] static PartList megaDigResults();

    /// Submits every achievement that is reached and that the games service knows as incomplete.
    static void updateAchievements();

    // States to try the later screens with: one part short of half, six short of all, and everything.
    static void testFiftyPercent();
    static void testNearFullSet();
    static void testFullSet();
};

} // namespace com::marrowjet::haf
