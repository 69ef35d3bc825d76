/*
 * Keeps the stack of screens and moves the display from one screen to the next. Push, replace and
 * pop change the stack first and then go through `beginChange`, which plays a transition or calls
 * `swapTo` directly. `swapTo` makes the new screen current; once that has loaded, `onScreenLoaded`
 * enters it and runs the stored continuation, which ends the change when there is no transition.
 * Screens that drop out go through `releaseLater`, as their own code may still be running.
 */
#include "framework/screens/ScreenManager.hpp"

#include "framework/audio/Audio.hpp"
#include "framework/screens/FrameTime.hpp"

#include <utility>

namespace com::pellbrook::screens {

void ScreenManager::pushScreen(const ScreenPtr& screen, const TransitionPtr& transition, bool showScreen,
                               bool overlap) {
    _screenStack.push_back(screen);
    if (showScreen) {
        beginChange(Operation::PUSH, screen, transition, overlap);
    }
}

void ScreenManager::replaceScreen(const ScreenPtr& screen, const TransitionPtr& transition, bool showScreen,
                                  bool overlap) {
    if (!_screenStack.empty()) {
        releaseLater(std::exchange(_screenStack.back(), screen));
    }
    if (showScreen) {
        beginChange(Operation::REPLACE, screen, transition, overlap);
    }
}

void ScreenManager::popScreen(const TransitionPtr& transition, bool showScreen, bool overlap) {
    if (_screenStack.empty()) {
        return;
    }
    releaseLater(std::move(_screenStack.back()));
    _screenStack.pop_back();
    if (showScreen && _screenStack.empty()) {
        clear();
    } else if (showScreen) {
        // Copied, because `beginChange` takes a reference, and one into the stack would dangle if
        // an `onSwapStart` listener changed the stack.
        const ScreenPtr top = _screenStack.back();
        beginChange(Operation::POP, top, transition, overlap);
    }
}

void ScreenManager::removeScreenBelow() {
    AbstractScreen* below = screenBelow();
    if (below == nullptr) {
        return;
    }
    if (below->runInBackground) {
        below->unload();
    }
    // `screenBelow` found a screen, so the stack holds at least two and `end() - 2` is valid.
    const auto place = _screenStack.end() - 2;
    releaseLater(*place);
    _screenStack.erase(place);
}

void ScreenManager::clear() {
    if (const ScreenPtr screen = _currentScreen) {
        screen->stopRunning(nullptr);
        screen->exitFinish(nullptr);
        if (screen->shouldLoad) {
            screen->unload();
        }
        screen->removeFromDisplay();
        screen->detach();
    }
    releaseLater(std::move(_currentScreen));
    releaseLater(std::move(_previousScreen));
    releaseLater(std::move(_currentTransition));
    for (const ScreenPtr& screen : std::exchange(_screenStack, {})) {
        releaseLater(screen);
    }
    _currentOperation = Operation::NONE;
    display.clearClassic();
    display.clearGpu();
}

void ScreenManager::update() {
    FrameTime::update();
    audio::Audio::update(Seconds{FrameTime::timeDiffNum()});
    if (_previousScreen) {
        _previousScreen->update();
    }
    if (_currentScreen) {
        _currentScreen->update();
    }
}

void ScreenManager::onResize() {
    if (_previousScreen) {
        _previousScreen->onResize();
    }
    if (_currentScreen) {
        _currentScreen->onResize();
    }
}

AbstractScreen* ScreenManager::screenBelow() const {
    // The size is unsigned, so it is tested before the subtraction: with one screen, 1 - 2 would
    // wrap to a huge index.
    return _screenStack.size() > 1 ? _screenStack[_screenStack.size() - 2].get() : nullptr;
}

void ScreenManager::beginChange(Operation operation, const ScreenPtr& screen, const TransitionPtr& transition,
                                bool overlap) {
    _currentOperation = operation;
    screen->_screenManager = this;
    onSwapStart.dispatch();
    if (transition && _currentScreen) {
        transition->screenManager = this;
        // Stored before it plays, so that `finishTransition` can recognise it even if it ends
        // within `play`.
        releaseLater(std::exchange(_currentTransition, transition));
        transition->play(_currentScreen, screen);
    } else {
        swapTo(screen, false, overlap, true, [this] { finishTransition(nullptr); });
    }
}

void ScreenManager::swapTo(ScreenPtr screen, bool inTransition, bool overlap, bool inFront, Callback continuation) {
    // The inner exchange makes the new screen current and yields the old one, which the outer
    // exchange makes the previous screen; whatever was previous before that is released.
    releaseLater(std::exchange(_previousScreen, std::exchange(_currentScreen, std::move(screen))));
    // The continuation and the flag must be set before the loading below, since a screen that
    // needs none reaches `onScreenLoaded` within this call.
    _continueTransition = std::move(continuation);
    _inTransition = inTransition;

    if (_previousScreen && !inTransition) {
        _previousScreen->stopRunning(currentScreen());
    }
    if (_previousScreen && !overlap) {
        _previousScreen->leave(currentScreen(), _previousScreen->loadsWhenShown());
    }

    _currentScreen->addToDisplay(inFront);
    if (_currentScreen->loadsWhenShown()) {
        _currentScreen->onLoadCallback = [this] { onScreenLoaded(); };
        _currentScreen->load();
    } else {
        onScreenLoaded();
    }
}

void ScreenManager::onScreenLoaded() {
    _currentScreen->enterStart(previousScreen());
    if (!_inTransition) {
        // A screen that still has its manager has not left yet, which is the overlap case. Without
        // the test, one that left in `swapTo` would leave twice.
        if (_previousScreen && _previousScreen->screenManager() != nullptr) {
            _previousScreen->leave(currentScreen(), _previousScreen->loadsWhenShown());
        }
        _currentScreen->startRunning(previousScreen());
    }
    if (const Callback continuation = std::exchange(_continueTransition, nullptr)) {
        continuation();
    }
}

void ScreenManager::finishTransition(const AbstractTransition* finished) {
    // Listeners still find the old screen and the kind of change, as both are cleared only after
    // the signal.
    onSwapFinish.dispatch();
    releaseLater(std::move(_previousScreen));
    // The transition holds the old screen too. The new screen may have begun the next one as it came in.
    if (_currentTransition.get() == finished) {
        releaseLater(std::move(_currentTransition));
    }
    _currentOperation = Operation::NONE;
}

} // namespace com::pellbrook::screens
