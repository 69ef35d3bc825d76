#include "game/services/DesktopServices.hpp"

#include "framework/save/SaveManager.hpp"
#include "game/BuildSettings.hpp"
#include "game/services/DesktopViews.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/Desktop.hpp"
#include "platform/services/HouseAdverts.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/services/Services.hpp"
#include "platform/storage/LocalStore.hpp"

namespace com::marrowjet::haf {

using services::Services;

namespace {

/// A save that keeps failing is told again after this long, so that a player who missed the notice sees it.
constexpr Milliseconds RETELL_SAVE_TROUBLE{60'000};

} // namespace

DesktopServices::DesktopServices(bool offline) : _views(std::make_shared<DesktopViews>()) {
    host::Desktop::onNotice.add(_lifetime, [this](host::Desktop::Subject subject, const std::string& text) {
        _views->announce(text,
                         subject == host::Desktop::Subject::Page ? NoticeView::PAGE_FRAME : NoticeView::PICTURE_FRAME);
    });
    platform::Ticker::onBetweenFrames.add(_lifetime, [this] { tellSaveTrouble(); });
    Services::cameraRoll = std::make_shared<services::PicturesFolder>();
    if (offline) {
        return;
    }
    Services::analyticsEndpoint = settings::ANALYTICS_ENDPOINT;
    if (!Services::games) {
        Services::games = std::make_shared<services::LocalGamesService>(_views);
    }
    if (!Services::adverts) {
        Services::adverts = std::make_shared<services::HouseAdverts>(_views);
    }
}

void DesktopServices::tellSaveTrouble() {
    namespace storage = platform::storage;
    const storage::Disk::State progress = storage::LocalStore::state(save::SaveManager::saveMethod().location());
    if (!progress.trouble) {
        _saveTroubleTold.reset(); // a later failure is news again
        _failuresTold = progress.failures;
        return;
    }
    const bool isNews = progress.failures != _failuresTold;
    if (!isNews || (_saveTroubleTold && platform::Clock::now() - *_saveTroubleTold < RETELL_SAVE_TROUBLE)) {
        return;
    }
    _views->announce("Progress cannot be saved.\n" + std::string(storage::describe(*progress.trouble)) + ".",
                     NoticeView::SAVE_TROUBLE_FRAME);
    _saveTroubleTold = platform::Clock::now();
    _failuresTold = progress.failures;
}

DesktopServices::~DesktopServices() {
    _views->close(); // the services may be held until the program ends, which the display is not
}

} // namespace com::marrowjet::haf
