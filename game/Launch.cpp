#include "game/Launch.hpp"

#include "game/HaFGameAndPlay.hpp"
#include "game/services/DesktopServices.hpp"
#include "platform/classic/Display.hpp"

namespace com::marrowjet::haf {

Launch::Launch(host::Stage& stage, bool offline)
    : _services(std::make_unique<DesktopServices>(offline)),
      _display(std::make_unique<classic::Display>(stage, std::make_shared<HaFGameAndPlay>())) {}

Launch::~Launch() {
    _services.reset();
    platform::releaseNow(); // what was let go may still refer to the root
    _display.reset();
    platform::releaseNow();
}

} // namespace com::marrowjet::haf
