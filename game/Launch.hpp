#pragma once

#include "game/Prelude.hpp"

namespace platform::classic {
class Display;
}
namespace platform::host {
class Stage;
}

namespace com::marrowjet::haf {

class DesktopServices;

/// The game, running on a stage for as long as this object lives. The host's ticks do the rest.
/// The game's state is static, so a process launches it once.
class Launch {
public:
    /// `offline` makes every online service unsupported.
    Launch(host::Stage& stage, bool offline);
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    ~Launch();

private:
    std::unique_ptr<DesktopServices> _services;
    std::unique_ptr<classic::Display> _display;
};

} // namespace com::marrowjet::haf
