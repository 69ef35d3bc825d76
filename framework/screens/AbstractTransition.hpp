#pragma once

#include "framework/screens/AbstractScreen.hpp"

namespace com::pellbrook::screens {

/// One animated change of screen. A subclass animates the old screen out in `play` and then calls `swap`; it
/// animates the new one in from `continueTransition` and then calls `onTransitionComplete`.
class AbstractTransition {
public:
    AbstractTransition() = default;
    AbstractTransition(const AbstractTransition&) = delete;
    AbstractTransition& operator=(const AbstractTransition&) = delete;
    virtual ~AbstractTransition() = default;

    /// Stops the old screen, which stays on the display.
    virtual void play(std::shared_ptr<AbstractScreen> fromScreen, std::shared_ptr<AbstractScreen> toScreen);

    /// Set by the manager before `play`.
    ScreenManager* screenManager = nullptr;

protected:
    virtual void updateFrom() { _fromScreen->transitionUpdate(); }
    virtual void updateTo() { _toScreen->transitionUpdate(); }
    virtual void swap() { swapTo(_toScreen, true, _overlap, _inFront); }
    /// The new screen has loaded and has had its `enterStart`.
    virtual void continueTransition() {}
    virtual void onTransitionComplete();
    virtual void swapTo(std::shared_ptr<AbstractScreen> screen, bool inTransition = false, bool overlap = false,
                        bool inFront = true);
    virtual void finishTransition();

    std::shared_ptr<AbstractScreen> _fromScreen;
    std::shared_ptr<AbstractScreen> _toScreen;
    /// Whether the old screen stays on the display until the transition is complete.
    bool _overlap = false;
    bool _inFront = true;
    Lifetime _lifetime;
};

} // namespace com::pellbrook::screens
