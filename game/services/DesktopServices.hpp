#pragma once

#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

class DesktopViews;

/// Installs what stands in for a phone's services on a desktop, for as long as it lives. A service that is installed
/// already, as a test's may be, is left in place.
class DesktopServices {
public:
    /// Offline, only the Pictures folder is installed.
    explicit DesktopServices(bool offline);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
    ~DesktopServices();

private:
    /// A notice that does not stop play, when saves of the progress fail: at the first failure, and again at a later
    /// one once a minute has passed, until a save succeeds.
    void tellSaveTrouble();

    std::shared_ptr<DesktopViews> _views;
    /// When the failing saves were last told, on the game's clock.
    std::optional<Milliseconds> _saveTroubleTold;
    unsigned _failuresTold = 0;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
