#pragma once

#include "framework/Prelude.hpp"
#include "framework/assets/LoadedImage.hpp"

namespace platform::classic {
class BitmapObject;
class DisplayObject;
class TimelineClip;
} // namespace platform::classic
namespace platform::gpu {
class DisplayObject;
}

namespace com::pellbrook::screens {

class ScreenManager;

/// One page of the game. The manager calls its hooks in this order, and an override calls its base first:
///
///     addToDisplay, load, enterStart, enterFinish, (running), exitStart, removeFromDisplay, exitFinish, unload
///
/// `update` and `onResize` also come while the screen is loading and after it has left, until the change is over:
/// check `isRunning`.
class AbstractScreen {
public:
    AbstractScreen() = default;
    AbstractScreen(const AbstractScreen&) = delete;
    AbstractScreen& operator=(const AbstractScreen&) = delete;
    virtual ~AbstractScreen() = default;

    /// Null unless the screen is on its way in, shown or on its way out.
    [[nodiscard]] ScreenManager* screenManager() const { return _screenManager; }
    /// From just after `enterFinish` until just after `exitStart`.
    [[nodiscard]] bool isRunning() const { return _isRunning; }

    /// What a transition may animate.
    [[nodiscard]] virtual gpu::DisplayObject* tweenGraphic() const { return nullptr; }

    /// Calls `onLoadCallback` when everything is there, at once or in a later frame.
    virtual void load();
    virtual void unload();
    virtual void transitionUpdate() {}
    virtual void enterStart(AbstractScreen* /*oldScreen*/) {}
    virtual void enterFinish(AbstractScreen* /*oldScreen*/) {}
    virtual void exitStart(AbstractScreen* /*newScreen*/) {}
    virtual void exitFinish(AbstractScreen* /*newScreen*/) {}
    virtual void addToDisplay(bool /*addToTop*/ = true) {}
    virtual void removeFromDisplay() {}
    virtual void update() {}
    virtual void onResize() {}

    /// Whether the manager calls `load` and `unload`.
    bool shouldLoad = false;
    /// Whether the screen stays loaded while it is covered.
    bool runInBackground = false;
    /// Makes the clip that is shown while the screen loads; empty for none.
    std::function<std::shared_ptr<classic::DisplayObject>()> loadGraphicClass;
    std::shared_ptr<classic::DisplayObject> loadGraphicClassic;
    Callback onLoadCallback;

protected:
    virtual void showLoadGraphic();
    virtual void hideLoadGraphic();
    virtual void onAssetsLoad(const assets::ImageList& loaded);
    /// Hides the loading clip and tells the manager: at once if `load` has not returned yet, else in the next tick.
    void finishLoading();

    /// A loaded asset movie as a clip that holds one clip per picture; unless `topLevel`, the first of those.
    [[nodiscard]] std::shared_ptr<classic::TimelineClip> getLoadedMovie(const std::string& name, bool topLevel = false);
    /// Puts a clip from `getLoadedMovie` back where it was taken from.
    void returnLoadedMovie(const std::string& name, const std::shared_ptr<classic::TimelineClip>& clip);
    [[nodiscard]] std::shared_ptr<classic::BitmapObject> getLoadedBitmap(const std::string& name) const;
    [[nodiscard]] std::shared_ptr<const Bitmap> getLoadedBitmapData(const std::string& name) const;

    assets::AssetList _assetsToLoad;
    assets::ImageList _assetsLoaders;
    /// Ends when the screen has left the display, so nothing that was waiting calls into a screen that is gone.
    Lifetime _lifetime;

private:
    friend class AbstractTransition;
    friend class ScreenManager;

    void startRunning(AbstractScreen* oldScreen);
    void stopRunning(AbstractScreen* newScreen);
    void leave(AbstractScreen* newScreen, bool unloads);
    void detach();
    [[nodiscard]] bool loadsWhenShown() const { return shouldLoad && !runInBackground; }
    void reportLoaded();

    ScreenManager* _screenManager = nullptr;
    bool _isLoadingAtOnce = false; ///< While `load` runs.
    bool _isRunning = false;
    std::map<std::string, std::shared_ptr<classic::TimelineClip>> _movies;
};

} // namespace com::pellbrook::screens
