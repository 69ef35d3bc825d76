/*
 * Runs the start-up steps common to the builds and reacts to the game losing and regaining focus.
 * Each step that is complete here ends by asking the setup sequence for the next one, so a step
 * that forgets this halts the start-up. The last one loads the game data and sets a timer for the
 * title screen. Sound, clip playback and frame timing are shared static state, which the focus
 * handlers switch off and on together.
 */
#include "game/HaFGame.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/control/ControlManager.hpp"
#include "framework/control/MouseControlManager.hpp"
#include "framework/files/FileRefManager.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/maths/Vector2D.hpp"
#include "framework/resize/WindowResize.hpp"
#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "framework/screens/FrameTime.hpp"
#include "framework/web/Socialize.hpp"
#include "game/BuiltInPictures.hpp"
#include "game/HaFConfig.hpp"
#include "game/RatePromptTexts.hpp"
#include "game/audio/HaFMusic.hpp"
#include "game/game/data/CatalogueFile.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/IDCardOverlay.hpp"
#include "game/screens/TitleScreenFlAn.hpp"
#include "platform/codec/Png.hpp"
#include "platform/host/Stage.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/Tracker.hpp"

#include <stdexcept>

namespace com::marrowjet::haf {
namespace {

using audio::Audio;
using audio::AudioTrack;

constexpr double DESIGN_WIDTH = 720;
constexpr double DESIGN_HEIGHT = 1280;
constexpr double MAX_WIDTH = 960;

constexpr double WINDOW_WIDTH = 784;
constexpr Point CURSOR_HOTSPOT{16, 16};
constexpr int POOLED_VECTORS = 10000;
constexpr Milliseconds FIRST_SCREEN_DELAY{100};

/// The tracks whose long sound waits while the game is in the background. The window may lose focus before they exist.
void forEachPausingTrack(void (AudioTrack::*action)()) {
    // The tracks are looked up on each call, so this works both before and after the audio step.
    for (AudioTrack* track : {Audio::music.get(), Audio::ambient.get()}) {
        if (track) {
            (track->*action)();
        }
    }
}

} // namespace

// The height is given both as design size and as maximum, so only the width has room to vary, from
// 720 to 960.
HaFGame::HaFGame() : GpuGameBase(DESIGN_WIDTH, DESIGN_HEIGHT, MAX_WIDTH, DESIGN_HEIGHT, false, false, false) {}

void HaFGame::init() {
    setupWindow();
    flan::FlAnFormatter::registerClasses();
    assets::AssetManager::registerClasses();
    GameData::registerClasses();
    maths::Vector2D::fillPool(POOLED_VECTORS);
    control::ControlManager::init(*stage(), true, true, true);
    save::SaveManager::setSaveMethod(std::make_unique<save::LocalStoreSaveMethod>("saveData"));
    // Built-in pictures are read straight from the application folder, so they can be used here,
    // before the asset step has run.
    addStaticCursor(builtInPicture(CURSOR_SCROLL_H), std::string(CURSOR_SCROLL_H), CURSOR_HOTSPOT);
    createTracker();
    createRatePrompt();
    // Must stay last: the later steps rely on the save method, the registered classes and the
    // tracker set up above.
    _setupSequence.nextStep();
}

void HaFGame::setupWindow() {
    // A stage may come without a window, and then there is nothing to size or to give an icon.
    if (auto& window = stage()->window) {
        // The ratio is 960 / 1280 = 0.75, width to height.
        resize::WindowResize::addWindow(&*window, MAX_WIDTH / DESIGN_HEIGHT);
        window->bounds.width = WINDOW_WIDTH;
        resize::WindowResize::adjustSize(*window);
        window->icon = builtInPicture("windowIcon");
    }
}

void HaFGame::createTracker() const {
    using services::Tracker;
    // From here on the functions of Analytics.hpp have an effect. The version is copied into the
    // tracker as text, so a build has to set it before this runs.
    HaFConfig::tracker =
        std::make_shared<Tracker>(services::Services::analyticsEndpoint, settings::ANALYTICS_TRACKING_ID);
    HaFConfig::tracker->set("appName", "Hurlafossil");
    HaFConfig::tracker->set("appVersion", std::to_string(HaFConfig::VERSION));
    HaFConfig::tracker->add(Tracker::systemInformation(stage()->width(), stage()->height()));
}

void HaFGame::createRatePrompt() {
    // The service is optional; without it the game simply has no prompt.
    if (const auto& prompt = services::Services::ratePrompt) {
        prompt->create(settings::STORE_ID, ratePromptTexts());
    }
}

void HaFGame::setupControls() {
    // Fingers need no switching on: the stage reports each as a pointer.
    control::MouseControlManager::mouseEnabled = true;
    _setupSequence.nextStep();
}

void HaFGame::setupAssets() {
    // A build's replacement has to install the asset sources and then call `nextStep` itself.
    throw std::logic_error("Whaaaaat?");
}

void HaFGame::setupAudio() {
    Audio::music = std::make_unique<AudioTrack>(std::make_shared<HaFMusic>());
    // The loop goes over the addresses of the owning pointers so that it can fill them in. Music
    // is left out because it alone is given a HaFMusic.
    for (auto* track : {&Audio::sfx, &Audio::speech, &Audio::ambient, &Audio::video}) {
        *track = std::make_unique<AudioTrack>();
    }
    _setupSequence.nextStep();
}

void HaFGame::setupScreenManager() {
    GpuGameBase::setupScreenManager();
    trace("[HaFGame.setupScreenManager] Dev:", isDevEnvironment());
    // The catalogue comes out of AssetManager, so the asset step must be over by now. The sets are
    // imported before the calls that build on them.
    GameData::importSets(assets::AssetManager::getByteArray(CatalogueFile::ASSET_ID));
    GameData::setupData();
    GameData::load();
    // The title is pushed by a timer 100 ms later, not within this call.
    _lifetime.after(FIRST_SCREEN_DELAY, [this] { firstScreen(); });
}

void HaFGame::firstScreen() {
    _screenManager->pushScreen(std::make_shared<TitleScreenFlAn>());
    // Pages that come again and again over any screen, from atlases that the title keeps loaded for good.
    for (const char* page : {"helpScreen", "boneInfo"}) {
        _keptClips.keep(page);
    }
    // There are two cards, one for each value of the flag. Both are decoded on workers, and each
    // is read again once it has been shown.
    for (const bool dodo : {true, false}) {
        _cards.keep(IDCardOverlay::cardName(dodo));
    }
}

void HaFGame::onDeactivate() {
    GpuGameBase::onDeactivate();
    screens::FrameTime::reset();
    flan::FlAnPlayerController::enabled = false;
    // Focus can go before the audio step has made the tracks. Long effects are stopped for good,
    // whereas music and ambient sound are paused and go on later.
    if (Audio::sfx) {
        Audio::sfx->stopLongAudio();
    }
    forEachPausingTrack(&AudioTrack::pauseLongAudio);
    Audio::setMasterVolume(0);
}

void HaFGame::onReactivate() {
    GpuGameBase::onReactivate();
    screens::FrameTime::reset();
    flan::FlAnPlayerController::enabled = true;
    flan::FlAnPlayerController::resetTime();
    // The volume is restored before the paused tracks resume, the reverse of the order on leaving.
    Audio::setMasterVolume(1);
    forEachPausingTrack(&AudioTrack::resumeLongAudio);
}

void HaFGame::saveScorePicture(const Bitmap& picture) {
    files::FileRefManager::save(codec::encodePng(picture), "myScore.png");
}

void HaFGame::postStatus(std::string_view text) {
    web::Socialize::postToTwitter(text);
}

} // namespace com::marrowjet::haf
