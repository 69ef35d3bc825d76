#pragma once

#include "framework/resize/StageFit.hpp"
#include "platform/classic/Container.hpp"

#include <optional>

namespace platform::classic {
class TextField;
}

namespace com::pellbrook::resize {

/// The root of the classic display list. It fits the designed area to the stage and publishes the result.
class ResizableStage : public classic::Container {
public:
    ResizableStage(double minWidth, double minHeight, double maxWidth, double maxHeight, bool showBlackBars = false,
                   bool showCorners = false, bool startsFullScreen = true);
    ~ResizableStage() override;

    static inline ResizableStage* resizableStage = nullptr;
    /// When set, its size is used in place of the stage's.
    static inline std::optional<Rect> overrideStageArea;

    /// Stage pixels per design unit.
    static inline double scale = 1;
    /// In stage pixels. The two areas are centred on the origin.
    static inline Point stageCentre;
    static inline Rect stageArea;
    static inline Rect viewportScaled;
    /// In design units, centred on the origin: what is shown, and its least and greatest size.
    static inline Rect viewport;
    static inline Rect minArea;
    static inline Rect maxArea;
    /// By how much the viewport exceeds the designed area.
    static inline double amountWider = 0;
    static inline double amountTaller = 0;

    /// Sent when the values above have been brought up to date.
    static inline Signal<> resize;
    static inline Signal<> deactivate;
    static inline Signal<> reactivate;

    /// True from the stage's first resize report on.
    [[nodiscard]] bool isScreenSizeSet() const { return _isScreenSizeSet; }

    [[nodiscard]] bool showBlackBars() const { return _showBlackBars; }
    void setShowBlackBars(bool show);
    [[nodiscard]] bool fullscreen() const;
    void setFullscreen(bool fullscreen);

    /// In inches.
    [[nodiscard]] double physWidth() const;
    [[nodiscard]] double physHeight() const;

    /// Does nothing before `initDebugText`.
    void addDebugLine(std::string_view text);

protected:
    void onAddedToStage() override;
    virtual void onStageResize();
    virtual void onScreenSizeSet() {}
    virtual void onChangeFullscreen() {}
    virtual void onDeactivate();
    virtual void onReactivate();

    void updateScales(double stageWidth, double stageHeight);
    void relayerBlackBars();
    void initDebugText();

    Lifetime _lifetime;
    const Rect& _blackBarsRect = viewport;
    double _hackScale = 1;
    bool _justChangedFullscreen = false;

private:
    void placeBlackBars();

    DesignArea _design;
    bool _startsFullScreen;
    bool _showBlackBars;
    bool _needsBlackBars = false;
    bool _isScreenSizeSet = false;
    std::shared_ptr<classic::Container> _blackBars;
    std::shared_ptr<classic::TextField> _debugText;
};

} // namespace com::pellbrook::resize
