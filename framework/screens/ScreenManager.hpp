#pragma once

#include "framework/screens/AbstractTransition.hpp"
#include "framework/screens/ScreenDisplay.hpp"

namespace com::pellbrook::screens {

/// The stack of screens, and the main loop's step.
///
/// A screen may replace itself from its own code: one that is let go lives until the end of the tick. Changes are
/// not queued, so begin one only from a running screen.
class ScreenManager {
public:
    using ScreenPtr = std::shared_ptr<AbstractScreen>;
    using TransitionPtr = std::shared_ptr<AbstractTransition>;

    enum class Operation { NONE, PUSH, POP, REPLACE };

    /// The viewport's size in design units.
    static inline double screenWidth = 0;
    static inline double screenHeight = 0;

    /// Without `showScreen` only the stack changes. With `overlap` and no transition, the old screen stays on the
    /// display until the new one has loaded. The first screen is shown without a transition.
    void pushScreen(const ScreenPtr& screen, const TransitionPtr& transition = nullptr, bool showScreen = true,
                    bool overlap = false);
    void replaceScreen(const ScreenPtr& screen, const TransitionPtr& transition = nullptr, bool showScreen = true,
                       bool overlap = false);
    /// Popping the last screen leaves the display empty.
    void popScreen(const TransitionPtr& transition = nullptr, bool showScreen = true, bool overlap = false);
    void removeScreenBelow();
    void clear();

    /// Once per frame: the frame clock, the audio fades, then the screens.
    void update();
    void onResize();

    /// The screen that is shown or is being entered.
    [[nodiscard]] AbstractScreen* currentScreen() const { return _currentScreen.get(); }
    /// The screen that is being left, from the swap until the change is over.
    [[nodiscard]] AbstractScreen* previousScreen() const { return _previousScreen.get(); }
    [[nodiscard]] AbstractScreen* screenBelow() const;
    [[nodiscard]] Operation currentOperation() const { return _currentOperation; }

    ScreenDisplay display;
    std::function<void(const assets::AssetList&, assets::OnImageList)> loadAssetList;
    Signal<> onSwapStart;
    Signal<> onSwapFinish;

private:
    friend class AbstractTransition;

    void beginChange(Operation operation, const ScreenPtr& screen, const TransitionPtr& transition, bool overlap);
    void swapTo(ScreenPtr screen, bool inTransition, bool overlap, bool inFront, Callback continuation);
    void onScreenLoaded();
    /// `finished` is null for a change without a transition.
    void finishTransition(const AbstractTransition* finished);

    std::vector<ScreenPtr> _screenStack;
    ScreenPtr _currentScreen;
    ScreenPtr _previousScreen;
    TransitionPtr _currentTransition;
    Callback _continueTransition;
    Operation _currentOperation = Operation::NONE;
    bool _inTransition = false;
};

} // namespace com::pellbrook::screens
