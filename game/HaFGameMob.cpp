/*
 * Adds sharing and sign-in to the game for mobile builds. A sign-in runs in stages: the service
 * answers, the achievements are loaded, and only then are the service objects published in
 * `apis::API`. Every way out goes through `finishLogin`, which tells the caller.
 */
#include "game/HaFGameMob.hpp"

#include "framework/files/FileRefManager.hpp"
#include "game/HaFConfig.hpp"
#include "platform/codec/Png.hpp"
#include "platform/services/Services.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

constexpr Milliseconds LOGIN_TIMEOUT{10000};

void saveImage(const Bitmap& image) {
    // Without a camera roll the picture is not stored.
    if (const auto& roll = services::Services::cameraRoll) {
        roll->add(image);
    }
}

void shareTextImage(const std::string& text, const Bitmap& image) {
    if (const auto& sheet = services::Services::shareSheet; sheet && sheet->isReady()) {
        sheet->share("Hurlafossil", text, image);
    } else {
        files::FileRefManager::save(codec::encodePng(image), "image.png");
    }
}

} // namespace

HaFGameMob::~HaFGameMob() {
    // The login method captures this object, so it must not outlive it.
    apis::API::loginMethod = nullptr;
}

void HaFGameMob::init() {
    setupSharing();
    HaFConfig::USE_HISCORE_SCREEN = false;
    apis::API::loginMethod = [this](apis::API::LoginCallback callback) { tryLogin(std::move(callback)); };
    // Comes before the base's `init`, so that the service objects exist when the setup sequence
    // starts.
    createAPI();
    HaFGame::init();
}

void HaFGameMob::setupSharing() {
    HaFConfig::saveImage = saveImage;
    HaFConfig::shareTextImage = shareTextImage;
    HaFConfig::SHARE_TO_ALL = true;
}

void HaFGameMob::tryLogin(apis::API::LoginCallback callback) {
    _loginCallback = std::move(callback);
    if (!_api) {
        finishLogin(false);
        return;
    }
    startTimeout();
    // Dropping the listener of an earlier attempt keeps one answer from being handled twice. The
    // new one is added before `login`, so even an immediate answer is heard.
    _loginAnswer.cancel();
    _loginAnswer = _api->onLogin.addOnce(_lifetime, [this](bool succeeded) { onLogin(succeeded); });
    _api->login();
}

void HaFGameMob::startTimeout() {
    _loginTimeout.cancel();
    _loginTimeout = _lifetime.after(LOGIN_TIMEOUT, [this] { finishLogin(true); });
}

void HaFGameMob::onLogin(bool succeeded) {
    if (!succeeded) {
        finishLogin(false);
        return;
    }
    // The second stage gets a fresh 10 seconds, so both together may take up to 20.
    startTimeout();
    createAchievements();
    _achievementsAnswer.cancel();
    _achievementsAnswer =
        _achievements->loadAchievements().addOnce(_lifetime, [this](bool loaded) { onAchievementsLoaded(loaded); });
}

void HaFGameMob::onAchievementsLoaded(bool succeeded) {
    if (succeeded) {
        apis::API::api = _api;
        apis::API::achievements = _achievements;
        apis::API::highscores = _highscores;
    }
    finishLogin(succeeded);
}

void HaFGameMob::finishLogin(bool succeeded) {
    _loginTimeout.cancel();
    // The callback is taken out before it is called, so a late answer after a timeout finds none,
    // and the callback itself may start a new sign-in.
    if (const auto callback = std::exchange(_loginCallback, nullptr)) {
        callback(succeeded);
    }
}

} // namespace com::marrowjet::haf
