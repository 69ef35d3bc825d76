#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// A hint page of the first two runs. It lies in the level's coordinates, over the lane, and has no buttons.
/// Every operation is safe before its atlas has arrived.
class TutorialOverlay : public ClipOverlay {
public:
    /// Each is a frame of the clip.
    enum class Page { Build = 1, Aim, Avoid, SecondRun };

    /// Fades in as soon as it can.
    TutorialOverlay(Page page, Callback onCloseCallback);

    void switchFrame(Page page);
    /// The one shown, or to be shown once the atlas has arrived.
    [[nodiscard]] Page page() const { return _frame; }

    void show() { fade(true); }
    void hide() { fade(false); }
    /// Fades out, and then leaves the display.
    void close();

private:
    void fade(bool in);

    Page _frame;
    bool _isWanted = true;
    bool _isClosing = false;
    Tween _fade;
};

} // namespace com::marrowjet::haf
