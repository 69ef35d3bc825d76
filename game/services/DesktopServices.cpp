#include "game/services/DesktopServices.hpp"

#include "game/BuildSettings.hpp"
#include "game/services/DesktopViews.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/Desktop.hpp"
#include "platform/services/HouseAdverts.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/services/Services.hpp"
#include "platform/storage/Disk.hpp"

namespace com::marrowjet::haf {

using services::Services;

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
    const std::optional<platform::storage::WriteTrouble> trouble = platform::storage::Disk::trouble();
    if (trouble && !_isSaveTroubleTold) {
        _views->announce("Progress cannot be saved.\n" + std::string(platform::storage::describe(*trouble)) + ".",
                         NoticeView::SAVE_TROUBLE_FRAME);
    }
    _isSaveTroubleTold = trouble.has_value(); // told again only after a save has succeeded
}

DesktopServices::~DesktopServices() {
    _views->close(); // the services may be held until the program ends, which the display is not
}

} // namespace com::marrowjet::haf
