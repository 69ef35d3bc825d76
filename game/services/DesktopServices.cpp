#include "game/services/DesktopServices.hpp"

#include "game/BuildSettings.hpp"
#include "game/services/DesktopViews.hpp"
#include "platform/host/Desktop.hpp"
#include "platform/services/HouseAdverts.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/services/Services.hpp"

namespace com::marrowjet::haf {

using services::Services;

DesktopServices::DesktopServices(bool offline) : _views(std::make_shared<DesktopViews>()) {
    host::Desktop::onNotice.add(_lifetime, [this](const std::string& text) { _views->announce(text); });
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

DesktopServices::~DesktopServices() {
    _views->close(); // the services may be held until the program ends, which the display is not
}

} // namespace com::marrowjet::haf
