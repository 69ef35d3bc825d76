/*
 * Runs the start-up as a chain of steps, then feeds frames and resizes to the screen manager.
 * Being put on the stage fills the sequence and starts it, and each step but the last has to call
 * `nextStep`, or the start-up stops there. The last step creates the screen manager and connects
 * it to the ticker and the resize signal. Start-up and logout share one routine that installs the
 * local services.
 */
#include "framework/base/GameBase.hpp"

#include "framework/apis/API.hpp"
#include "framework/apis/LocalServices.hpp"
#include "framework/assets/AssetManager.hpp"
#include "framework/files/FileManager.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/host/Stage.hpp"

#include <utility>

namespace com::pellbrook::base {

using apis::API;

GameBase::GameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight, bool showBlackBars,
                   bool showCorners, bool startsFullScreen)
    : ResizableStage(designedWidth, designedHeight, maxWidth, maxHeight, showBlackBars, showCorners, startsFullScreen),
      _isDevEnvironment(files::FileManager::existsPath("app:/dev.txt")) {
    base = this;
}

GameBase::~GameBase() {
    _screenManager.reset(); // the screens may still ask for the root as they go
    // A root made later has overwritten the pointer, and its entry must stay.
    if (base == this) {
        base = nullptr;
    }
}

void GameBase::logoutFromAPI() {
    if (!API::api || !API::api->isLoggedIn) {
        return;
    }
    API::highscores = nullptr;
    API::cloudSaves = nullptr;
    installLocalServices();
}

void GameBase::onAddedToStage() {
    // A root that is taken off the stage and put back must not fill and start the sequence again.
    if (std::exchange(_hasStarted, true)) {
        return;
    }
    ResizableStage::onAddedToStage();
    if (!API::logoutMethod) {
        API::logoutMethod = _lifetime.guard([this] { logoutFromAPI(); });
    }
    defineSetupSequence();
    _setupSequence.nextStep();
}

void GameBase::defineSetupSequence() {
    using sequence::ConditionalStep;
    // The call through the member pointer is virtual, so a step runs the subclass's override.
    const auto addStep = [this](void (GameBase::*hook)()) {
        _setupSequence.addStep(std::make_unique<sequence::Step>([this, hook] { (this->*hook)(); }));
    };
    const ConditionalStep::Condition hasSize = [this] { return isScreenSizeSet(); };

    addStep(&GameBase::init);
    addStep(&GameBase::setupLocalAPI);
    _setupSequence.addStep(std::make_unique<ConditionalStep>([this] { setupGraphics(); }, std::vector{hasSize}));
    addStep(&GameBase::setupControls);
    addStep(&GameBase::setupAssets);
    addStep(&GameBase::setupAudio);
    addStep(&GameBase::setupScreenManager);
}

void GameBase::setupLocalAPI() {
    installLocalServices();
    _setupSequence.nextStep();
}

void GameBase::setupScreenManager() {
    _screenManager = std::make_unique<screens::ScreenManager>();
    _screenManager->loadAssetList = assets::AssetManager::loadImageList;
    _screenManager->display.startClassic(*this);
    _screenManager->display.onAddToClassic.add(_lifetime,
                                               [this](classic::DisplayObject& object) { onAddToClassic(object); });
    platform::Ticker::onFrame.add(_lifetime, [this] { _screenManager->update(); });
    // The handler is not connected yet, so the first layout is made by hand. The call is virtual:
    // an override runs here before the subclass's own `setupScreenManager` goes on.
    onResize();
    resize.add(_lifetime, [this] { onResize(); });
}

void GameBase::onResize() {
    screens::ScreenManager::screenWidth = viewport.width;
    screens::ScreenManager::screenHeight = viewport.height;
    _screenManager->display.positionClassic(stageCentre.x, stageCentre.y, scale, scale);
    _screenManager->onResize();
}

void GameBase::onAddToClassic(classic::DisplayObject& /*object*/) {
    relayerBlackBars();
}

void GameBase::addStaticCursor(Bitmap bitmap, std::string name, Point hotspot) {
    stage()->cursors.add(std::move(name), {std::move(bitmap), hotspot});
}

int GameBase::getMaxTextureSize() {
    const gpu::Display* display = gpu::Display::current();
    // A GPU that takes 2048 but not 4096 fails the first pass and returns 2048 on the second;
    // without a display the answer is 1024.
    for (const int side : {4096, 2048}) {
        if (display != nullptr && display->supportsTextureSize(side)) {
            return side;
        }
    }
    return 1024;
}

void GameBase::installLocalServices() {
    API::api = std::make_shared<apis::LocalAPI>();
    API::achievements = std::make_shared<apis::LocalAchievements>();
    // Registration has to come after the new service is in place and before it loads. It runs
    // again at a logout, so an override must bear repeated calls.
    setupAchievements();
    API::achievements->loadAchievements();
}

} // namespace com::pellbrook::base
