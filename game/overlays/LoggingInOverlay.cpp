/*
 * Plays the frame its opener asks for once the clip has loaded, and closes with an empty signal
 * list if it has not.
 */
#include "game/overlays/LoggingInOverlay.hpp"

namespace com::marrowjet::haf {

LoggingInOverlay::LoggingInOverlay(Message message, Callback onCloseCallback)
    : ClipOverlay(std::move(onCloseCallback)) {
    loadClip("loggingInOverlay", [this, message] { player().gotoAndStop(static_cast<int>(message), "message"); });
}

void LoggingInOverlay::close() {
    if (hasLoaded()) {
        dismiss();
    } else {
        dismiss({});
    }
}

} // namespace com::marrowjet::haf
