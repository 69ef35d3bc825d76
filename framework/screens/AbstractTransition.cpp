/*
 * Carries out the steps around an animated change of screen: `play` stops the old screen, `swapTo`
 * asks the manager for the exchange and resumes in `continueTransition`, and
 * `onTransitionComplete` sets the new screen running.
 */
#include "framework/screens/AbstractTransition.hpp"

#include "framework/screens/ScreenManager.hpp"

namespace com::pellbrook::screens {

void AbstractTransition::play(std::shared_ptr<AbstractScreen> fromScreen, std::shared_ptr<AbstractScreen> toScreen) {
    _fromScreen = std::move(fromScreen);
    _toScreen = std::move(toScreen);
    _fromScreen->stopRunning(_toScreen.get());
}

void AbstractTransition::onTransitionComplete() {
    // With an overlap the old screen is still on the display, and it leaves before the new one
    // starts running.
    if (_overlap) {
        _fromScreen->leave(_toScreen.get(), _fromScreen->shouldLoad);
    }
    _toScreen->startRunning(_fromScreen.get());
    finishTransition();
}

void AbstractTransition::swapTo(std::shared_ptr<AbstractScreen> screen, bool inTransition, bool overlap, bool inFront) {
    screenManager->swapTo(std::move(screen), inTransition, overlap, inFront,
                          _lifetime.guard([this] { continueTransition(); }));
}

void AbstractTransition::finishTransition() {
    screenManager->finishTransition(this);
}

} // namespace com::pellbrook::screens
