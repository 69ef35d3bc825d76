#pragma once

#include "game/Prelude.hpp"

namespace platform::gpu {
class Sprite;
}

namespace com::marrowjet::haf {

class HelpPageOverlay;
class MuseumBand;

/// The first step of a new player's visit: a hand shows the way from the head just dug up to a slot, until the player
/// has dragged a head there. Touches pass through its page.
class MuseumTutorial {
public:
    /// Brings the head to the middle of the screen and lays the page on top of `parent`.
    MuseumTutorial(MuseumBand& band, gpu::Sprite& parent, Callback onDone);
    MuseumTutorial(const MuseumTutorial&) = delete;
    MuseumTutorial& operator=(const MuseumTutorial&) = delete;
    ~MuseumTutorial();

    void update() const;
    /// Takes the page away and calls back; the first time only.
    void onDraggedHead();

private:
    std::shared_ptr<HelpPageOverlay> _page;
};

} // namespace com::marrowjet::haf
