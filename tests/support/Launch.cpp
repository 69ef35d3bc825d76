/*
 * Puts the process back to its launch state between tests, in two ways. Public statics are copied
 * by rememberLaunch into a list of restoring functions, which resetToLaunch runs. State that a
 * copied value cannot describe, such as worker threads, signals and hidden registries, is reset by
 * explicit calls grouped by platform, framework and game. The resets come first and the copied
 * values last, because a reset may itself write to a static that is also remembered.
 */
#include "tests/support/Launch.hpp"

#include "framework/apis/API.hpp"
#include "framework/assets/AssetManager.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/base/GameBase.hpp"
#include "framework/control/ControlManager.hpp"
#include "framework/control/GameInputControlManager.hpp"
#include "framework/control/KeyboardControlManager.hpp"
#include "framework/control/MouseControlManager.hpp"
#include "framework/files/FileManager.hpp"
#include "framework/flan/control/FlAnClick.hpp"
#include "framework/flan/export/FlAnExporter.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/flan/player/FlAnPlayerState.hpp"
#include "framework/maths/Vector2D.hpp"
#include "framework/resize/ResizableStage.hpp"
#include "framework/resize/WindowResize.hpp"
#include "framework/save/SaveManager.hpp"
#include "framework/screens/FrameTime.hpp"
#include "framework/screens/ScreenManager.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/HaFConfig.hpp"
#include "game/game/data/GameData.hpp"
#include "game/screens/HafLoaderClip.hpp"
#include "game/screens/earn/RewardedAdOverlay.hpp"
#include "game/screens/menus/AbstractMenuScreen.hpp"
#include "game/screens/menus/FundDigScreen.hpp"
#include "platform/core/Background.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Release.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/Desktop.hpp"
#include "platform/services/Services.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/LocalStore.hpp"

#include <functional>
#include <vector>

namespace test {
namespace {

using namespace com::pellbrook;
using namespace com::marrowjet::haf;
namespace services = platform::services;
namespace storage = platform::storage;

/// Puts the public statics back: each is given the value that it had when `rememberLaunch` ran.
class LaunchValues {
public:
    // The fold adds one entry per variable, in argument order. Each entry holds a reference to the
    // variable and a copy of its present value, so pass only variables that live as long as the
    // process. The copy goes as deep as the type's own copy does: for a pointer, the pointer comes
    // back, but changes to the object behind it stay.
    template <typename... Variables>
    void remember(Variables&... variables) {
        (_restores.emplace_back([&variables, value = variables] { variables = value; }), ...);
    }

    /// For a static that only a setter reaches.
    void onRestore(std::function<void()> restore) { _restores.push_back(std::move(restore)); }

    // Runs the entries in the order they were added and keeps them, so it can be called before
    // every test. A remembered variable is assigned from the stored copy, not moved from it, which
    // leaves the launch value intact for the next time.
    void restore() const {
        for (const auto& restore : _restores) {
            restore();
        }
    }

private:
    // Entries are only added, never removed. A second rememberLaunch would append a whole new set,
    // and since later entries run last, its values would replace the launch ones.
    std::vector<std::function<void()>> _restores;
};

// The list is built on the first call, so it does not depend on the order in which other source
// files construct their statics.
LaunchValues& launchValues() {
    static LaunchValues values;
    return values;
}

// The two folders sit behind a getter and a setter and so go through onRestore. The store's folder
// matters after a test with a RunningGame, which points it at a temporary folder of its own.
void rememberPlatform(LaunchValues& launch) {
    using services::Services;
    launch.remember(Services::games, Services::adverts, Services::shareSheet, Services::cameraRoll,
                    Services::ratePrompt, Services::push, Services::analyticsEndpoint);

    // Setting the store's folder again also drops the records that it has read.
    launch.onRestore([folder = storage::LocalStore::folder()] { storage::LocalStore::setFolder(folder); });
    launch.onRestore([folder = storage::applicationFolder()] { storage::setApplicationFolder(folder); });
}

void rememberFramework(LaunchValues& launch) {
    using control::ControlManager;
    launch.remember(apis::API::api, apis::API::achievements, apis::API::highscores, apis::API::cloudSaves,
                    apis::API::loginMethod, apis::API::logoutMethod);
    launch.remember(base::GameBase::base);
    // The signal onSwitchControlDisplayMap is not in this list; resetFramework removes its
    // listeners instead.
    launch.remember(ControlManager::controlDisplayMap, ControlManager::controlDisplayMapMouse,
                    ControlManager::controlDisplayMapKeyboard, ControlManager::controlDisplayMapGameInput,
                    ControlManager::controlDisplayMapForced, ControlManager::controlDisplayMapsBanned,
                    ControlManager::flAnControlDisplay, ControlManager::classicControlDisplay,
                    ControlManager::eatControlSwitch, ControlManager::lockToGamePad, ControlManager::lastInputTime,
                    ControlManager::isSimpleControls, ControlManager::isMouseSimpleControls,
                    ControlManager::isKeyboardSimpleControls, ControlManager::isGamepadSimpleControls);
    // Both classes also have a reset that resetFramework calls. It runs before the restore, so for
    // these two flags the value noted here has the last word.
    launch.remember(control::GameInputControlManager::sanityCheck, control::MouseControlManager::mouseEnabled);
    launch.remember(files::FileManager::useAssetManager);
    launch.remember(flan::FlAnClick::enabled, flan::FlAnClick::touchMode, flan::FlAnClick::paddingH,
                    flan::FlAnClick::paddingV, flan::FlAnClick::mouseCursor);
    launch.remember(flan::FlAnPlayerController::enabled, flan::FlAnPlayerTimelineState::defaultFrameLength);
    using flan::exporter::FlAnExporter;
    launch.remember(FlAnExporter::maxWidth, FlAnExporter::maxHeight, FlAnExporter::checkForMasks, FlAnExporter::stage);
    launch.remember(maths::Vector2D::vectorPool);
    using resize::ResizableStage;
    // RunningGame::pixelOf computes stageCentre + at * scale from these. With a centre of (360,
    // 640) and a scale of 2, the design point (10, -20) becomes pixel (380, 600), so a stale value
    // would send taps elsewhere.
    launch.remember(ResizableStage::resizableStage, ResizableStage::overrideStageArea, ResizableStage::scale,
                    ResizableStage::stageCentre, ResizableStage::stageArea, ResizableStage::viewportScaled,
                    ResizableStage::viewport, ResizableStage::minArea, ResizableStage::maxArea,
                    ResizableStage::amountWider, ResizableStage::amountTaller);
    launch.remember(resize::WindowResize::aspectRatio);
    launch.remember(screens::ScreenManager::screenWidth, screens::ScreenManager::screenHeight);
    using texture::TextureManager;
    launch.remember(TextureManager::scale, TextureManager::useMipMaps, TextureManager::maxAutoSizedTexture,
                    TextureManager::defaultTextureType);
}

// Nothing finds these statics by itself: a new public one has to be added by name, or what one
// test writes to it is still there in the next.
void rememberGame(LaunchValues& launch) {
    launch.remember(GameData::bestScore, GameData::overallCoins, GameData::heads, GameData::bones,
                    GameData::gamesFinished, GameData::showScoreBar, GameData::showBonuses, GameData::megaDigsBought,
                    GameData::megaDigsUsed, GameData::adsWatched, GameData::freeCoinCount);
    launch.remember(GameData::gamesStarted, GameData::isInTutorial, GameData::justSetHiscore,
                    GameData::previousBestScore, GameData::latestScore);
    launch.remember(GameData::round, GameData::gameScore, GameData::gameCoins, GameData::roundScore,
                    GameData::roundCoins, GameData::bonusScore, GameData::bonusCoins, GameData::dinoLayouts1,
                    GameData::dinoLayouts2, GameData::dinoLayouts3, GameData::currentDinoLayout,
                    GameData::lostDinoLayout, GameData::pushNotifications, GameData::boneQuality);
    launch.remember(HaFConfig::VERSION, HaFConfig::HISCORE_BOARD, HaFConfig::ACH_FIRST_SET, HaFConfig::ACH_50_PERCENT,
                    HaFConfig::ACH_80_PERCENT, HaFConfig::ACH_100_PERCENT, HaFConfig::ACH_SCORE_100,
                    HaFConfig::ACH_SCORE_200, HaFConfig::ACH_SCORE_300, HaFConfig::ACH_SCORE_400,
                    HaFConfig::ACH_SCORE_500, HaFConfig::API_TYPE_FRAME, HaFConfig::API_TYPE_CHAR,
                    HaFConfig::LOGIN_OUT_BTN, HaFConfig::USE_HISCORE_SCREEN, HaFConfig::ALLOW_LATER_LOGIN);
    launch.remember(HaFConfig::ADMOB_INTERSTITIAL, HaFConfig::ADMOB_VIDEO, HaFConfig::admobLastLoaded,
                    HaFConfig::tracker, HaFConfig::saveImage, HaFConfig::shareTextImage, HaFConfig::SHARE_TO_ALL);
    launch.remember(HaFConfig::GAME_URL, HaFConfig::SHARE_TEXT_1, HaFConfig::SHARE_TEXT_2,
                    HaFConfig::DINO_COMPLETE_TEXT_1, HaFConfig::DINO_COMPLETE_TEXT_2, HaFConfig::PERCENT_50_TEXT,
                    HaFConfig::PERCENT_80_TEXT, HaFConfig::PERCENT_100_TEXT, HaFConfig::HYPERGLINT_BONES_TEXT);
    launch.remember(AbstractMenuScreen::shouldShowEarn, AbstractMenuScreen::shouldShowGameTip,
                    RewardedAdOverlay::isRewardedVideoReady, RewardedAdOverlay::isInterstitialReady);
}

/// What the statics above cannot say by their values: threads, queues, registries and signals.
void resetPlatform() {
    // What the workers are still doing for an earlier test ends now, and its answer never comes.
    platform::Background::waitForWorkers();
    platform::Lifetime::forever().end();
    platform::releaseNow();
    platform::Background::setLockstep(true);
    // The same seed before each test keeps its random numbers from depending on how many an
    // earlier test drew.
    platform::Random::seed(1);
    platform::Diagnostics::setVerbose(false);
    platform::Diagnostics::setSink({});
    platform::forgetMissing();
    platform::host::Application::cancelExit();
    platform::host::Desktop::reset();
    platform::gpu::BitmapFont::unregisterAll();
    platform::sound::Mixer::reset();
    storage::Disk::setFaultSource({});
    storage::Disk::forgetTrouble();
}

void resetFramework() {
    assets::AssetManager::setAssetSource(std::make_unique<assets::AbstractAssetSource>());
    audio::Audio::reset();
    // Listeners are dropped because those of an earlier test may refer to objects that died with
    // it. The three ResizableStage signals below are emptied for the same reason.
    control::ControlManager::onSwitchControlDisplayMap.removeAll();
    control::KeyboardControlManager::reset();
    control::GameInputControlManager::reset();
    control::MouseControlManager::reset();
    flan::FlAnPlayerController::clearPlayers();
    flan::FlAnPlayerController::resetTime();
    resize::ResizableStage::resize.removeAll();
    resize::ResizableStage::deactivate.removeAll();
    resize::ResizableStage::reactivate.removeAll();
    save::SaveManager::setSaveMethod(std::make_unique<save::AbstractSaveMethod>());
    screens::FrameTime::reset();
    texture::TextureManager::destroyAll();
}

void resetGame() {
    GameData::forgetSets();
    // Cleared first so that init runs with no adverts service from the last test. The launch value
    // returns when resetToLaunch restores the remembered statics.
    services::Services::adverts = nullptr;
    RewardedAdOverlay::init("");
    RewardedAdOverlay::clearSignals();
    FundDigScreen::resetRatingCount();
    HafLoaderClip::forgetPictures();
}

} // namespace

void rememberLaunch() {
    LaunchValues& launch = launchValues();
    rememberPlatform(launch);
    rememberFramework(launch);
    rememberGame(launch);
}

// The order matters. Workers are waited for first, so that none writes to a static after it has
// been put back. The restore comes last: if adverts was A at launch and a test made it B,
// resetGame sets it to null and the restore makes it A again; the other way round it would stay
// null.
void resetToLaunch() {
    resetPlatform();
    resetFramework();
    resetGame();
    launchValues().restore();
}

} // namespace test
