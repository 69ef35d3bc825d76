#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// A page to wait behind. It has no buttons: its opener closes it.
class LoggingInOverlay : public ClipOverlay {
public:
    /// Each is a frame of the instance "message".
    enum class Message { MESSAGE_LOGGING_IN = 1 };
    using enum Message;

    explicit LoggingInOverlay(Message message, Callback onCloseCallback = {});

    /// A page that has not loaded yet is never seen, and closes without `onClose`.
    void close();
};

} // namespace com::marrowjet::haf
