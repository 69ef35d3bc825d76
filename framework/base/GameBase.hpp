#pragma once

#include "framework/resize/ResizableStage.hpp"
#include "framework/screens/ScreenManager.hpp"
#include "framework/sequence/Sequence.hpp"

namespace com::pellbrook::base {

/// The application's root. It starts when it is put on the stage, runs the seven steps of the start-up, and from
/// then on updates the screens once per frame:
///
///     classic::Display display(stage, std::make_shared<MyGame>());
class GameBase : public resize::ResizableStage {
public:
    GameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight, bool showBlackBars = false,
             bool showCorners = false, bool startsFullScreen = true);
    ~GameBase() override;

    /// The one root. `base->stage()` is how screens and overlays reach the stage.
    static inline GameBase* base = nullptr;

    /// Whether the marker file dev.txt lies in the application folder.
    [[nodiscard]] bool isDevEnvironment() const { return _isDevEnvironment; }
    /// Null before the last step.
    [[nodiscard]] screens::ScreenManager* screenManager() const { return _screenManager.get(); }

    /// Puts the local services back into the registry. The games service itself stays signed in.
    void logoutFromAPI();
    virtual void quitGame() {}

protected:
    void onAddedToStage() override;
    void onScreenSizeSet() override { _setupSequence.nextStep(); }
    virtual void defineSetupSequence();

    // The steps. Each but the last calls `nextStep` once, by itself or through its base.
    virtual void init() { _setupSequence.nextStep(); }
    virtual void setupLocalAPI();
    virtual void setupGraphics() { _setupSequence.nextStep(); }
    virtual void setupControls() { _setupSequence.nextStep(); }
    virtual void setupAssets() { _setupSequence.nextStep(); }
    virtual void setupAudio() { _setupSequence.nextStep(); }
    virtual void setupScreenManager();

    /// Registers achievements with a new local service.
    virtual void setupAchievements() {}
    virtual void onResize();
    virtual void onAddToClassic(classic::DisplayObject& object);

    void addStaticCursor(Bitmap bitmap, std::string name, Point hotspot = {});
    /// The side of the largest square texture that the GPU takes: 4096, 2048 or 1024.
    [[nodiscard]] static int getMaxTextureSize();

    std::unique_ptr<screens::ScreenManager> _screenManager;
    sequence::Sequence _setupSequence;

private:
    void installLocalServices();

    bool _isDevEnvironment;
    bool _hasStarted = false;
};

} // namespace com::pellbrook::base
