/*
 * Sets up the build that uses Google's services: identifiers, service objects, asset folders and
 * texture limits. Its `init` fills in HaFConfig and then hands over to the base class, which calls
 * back into `createAPI` at once and into `createAchievements` after a successful sign-in. The
 * asset step follows later in the setup sequence.
 */
#include "game/HaFGameAndPlay.hpp"

#include "framework/apis/GoogleServices.hpp"
#include "framework/assets/AssetManager.hpp"
#include "framework/assets/FileAssetSource.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/Achievements.hpp"
#include "game/HaFConfig.hpp"
#include "game/screens/earn/RewardedAdOverlay.hpp"
#include "platform/host/Stage.hpp"

namespace com::marrowjet::haf {
namespace {

using assets::AssetManager;
using texture::TextureManager;

/// On a narrower stage, in pixels, the smallest textures are sharp enough.
constexpr int NARROWEST_FOR_HALF_TEXTURES = 700;

} // namespace

void HaFGameAndPlay::init() {
    HaFConfig::HISCORE_BOARD = settings::LEADERBOARD_ID;
    HaFConfig::LOGIN_OUT_BTN = "googlePlayBtn";
    HaFConfig::ALLOW_LATER_LOGIN = true;
    HaFConfig::ADMOB_INTERSTITIAL = settings::ADVERT_INTERSTITIAL_UNIT;
    HaFConfig::ADMOB_VIDEO = settings::ADVERT_VIDEO_UNIT;
    HaFConfig::API_TYPE_FRAME = 1;
    HaFConfig::API_TYPE_CHAR = "a";
    RewardedAdOverlay::init(settings::ADVERT_APP_KEY);
    // Comes last because the base goes on to start the setup sequence, whose steps may read the
    // values set above.
    HaFGameMob::init();
}

void HaFGameAndPlay::createAPI() {
    // The three objects are only held here; HaFGameMob publishes them through `apis::API` once
    // sign-in and achievements have both succeeded.
    _api = std::make_shared<apis::GoogleAPI>();
    _achievements = std::make_shared<apis::GoogleAchievements>();
    _highscores = std::make_shared<apis::GoogleHighscores>();
}

void HaFGameAndPlay::createAchievements() {
    for (const AchievementKey& achievement : ACHIEVEMENTS) {
        // The table holds a pointer to each name, so the name is read now, with whatever value the
        // build has given it.
        _achievements->addAchievement(*achievement.name, achievement.id);
    }
}

void HaFGameAndPlay::installAssetSource(bool devEnvironment) {
    AssetManager::setAssetSource(std::make_unique<assets::FileAssetSource>("assets/"));
    AssetManager::addAssetTypeSource("amf", "amf/");
    AssetManager::addAssetTypeSource("mp3", "mp3/");
    AssetManager::addAssetTypeSource("png", "png-and/");
    AssetManager::addAssetTypeSource("xml", "xml/");
    // Only the compressed textures differ between the two environments; the other types share
    // their folders.
    AssetManager::addAssetTypeSource("atf", devEnvironment ? "atf-dsk/" : "atf-and/");
    AssetManager::loadAssetCache("cch/android.cch", false);
}

void HaFGameAndPlay::setupAssets() {
    installAssetSource(isDevEnvironment());
    TextureManager::scale = 1;
    TextureManager::defaultTextureType = TextureManager::TEXTURE_TYPE_ATF;
    // A stage 699 pixels wide gets the quarter size, one of 700 the half size.
    TextureManager::maxAutoSizedTexture = stage()->width() < NARROWEST_FOR_HALF_TEXTURES
                                              ? TextureManager::TEXTURE_SIZE_QURT
                                              : TextureManager::TEXTURE_SIZE_HALF;
    // The sources must be in place before this, as later steps fetch assets.
    _setupSequence.nextStep();
}

} // namespace com::marrowjet::haf
