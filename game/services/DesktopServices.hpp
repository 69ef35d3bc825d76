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
    /// A notice that does not stop play, when saves begin to fail.
    void tellSaveTrouble();

    std::shared_ptr<DesktopViews> _views;
    bool _isSaveTroubleTold = false;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
