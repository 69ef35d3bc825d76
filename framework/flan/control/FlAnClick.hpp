#pragma once

#include "framework/flan/control/FlAnArea.hpp"

#include <memory>
#include <vector>

namespace platform::host {
class Stage;
struct PointerEvent;
} // namespace platform::host

namespace com::pellbrook::flan {

class FlAnPlayer;

/// Makes instances of a player clickable, showing off, over and down as their frames 1, 2 and 3.
///
///     _click = std::make_unique<FlAnClick>(*_player, stage);
///     _click->addArea("okBtn", [this](std::string_view path) { close(); }, {-105, 210, 215, 215});
///
///     FlAnClick::resetCursor();              // each frame
///     _click->update();
///     FlAnClick::applyCursor(stage);
///
/// Pointer events only set flags; the callbacks come from `update`. They go with the handler, so they may capture
/// whoever owns it, and they may do anything, even destroy or delete the handler and its player.
class FlAnClick {
public:
    using Handler = FlAnArea::Handler;

    /// While false no handler updates.
    static inline bool enabled = true;
    /// An area under a lifted pointer shows off instead of over.
    static inline bool touchMode = false;
    /// Margins around every area.
    static inline double paddingH = 0;
    static inline double paddingV = 0;
    /// The cursor that this frame's updates have asked for: "button" once one has found an area under the pointer.
    static inline std::string mouseCursor = "auto";

    /// Call before a frame's updates.
    static void resetCursor();
    /// Call after them: shows `mouseCursor`, unless it is showing.
    static void applyCursor(host::Stage& stage);

    FlAnClick(FlAnPlayer& player, host::Stage& stage);

    /// Stops listening and drops the areas. Every operation does nothing afterwards.
    void destroy();

    /// Adds an area, or changes the one of that path. `r` is in degrees; `scale` multiplies the rectangle.
    /// The path need not name an instance. `onDrag` comes at the press and at every move while it lasts.
    void addArea(std::string_view path, Handler onClick, const Rect& rect, double r = 0, double scale = 1,
                 int selectionID = 0, Handler onDrag = {});
    /// The instance keeps the frame that it shows.
    void removeArea(std::string_view path);

    /// Either way the instance goes to its off frame.
    void setEnabled(std::string_view path, bool isEnabled);
    void setAllEnabled(bool isEnabled);

    /// For later changes of state; nothing shows at once.
    void setOffFrame(std::string_view path, int frame) { setFrame(path, &FlAnArea::offFrame, frame); }
    void setOverFrame(std::string_view path, int frame) { setFrame(path, &FlAnArea::overFrame, frame); }
    void setDownFrame(std::string_view path, int frame) { setFrame(path, &FlAnArea::downFrame, frame); }

    /// Once a frame, before the player renders.
    void update();
    /// Takes back the press under way without showing a frame, as when it has turned into a drag.
    void cancel();

    /// Of the area under the pointer; 0 when there is none.
    [[nodiscard]] int getSelectionID() const { return _areaOver ? _areaOver->selectionID : 0; }
    /// The pointer in the batch's coordinates at the last update, after wrap and offset.
    [[nodiscard]] Point mouse() const { return _mouse; }

    /// While false this handler does not update; presses and releases wait for it.
    bool soloEnabled = true;
    /// Of overlapping areas, only the one whose centre is nearest reacts.
    bool onlyOverOne = true;
    /// Keeps a press on an enabled area from the stage's other listeners.
    bool absorbsMouseEvent = false;
    /// Added to the pointer.
    double offsetX = 0;
    double offsetY = 0;
    /// When positive, the pointer is first wrapped into the range from 0 to this.
    double wrapX = 0;
    double wrapY = 0;

private:
    using AreaPtr = std::shared_ptr<FlAnArea>;

    void onPointerDown(host::PointerEvent& event);
    [[nodiscard]] bool hasPlayer() const { return !_playerToken.expired(); }
    [[nodiscard]] Point pointerInBatch() const;
    [[nodiscard]] AreaPtr find(std::string_view path) const;
    void setFrame(std::string_view path, int FlAnArea::*which, int frame);

    void findAreaOver();
    void updateHeld(const AreaPtr& area, bool justPressed, bool moved);
    void updateLifted(const AreaPtr& area, bool justReleased);
    /// False when the callback has ended the handler or taken the area away.
    bool call(Handler FlAnArea::*which, const AreaPtr& area);
    void show(FlAnArea& area, FlAnArea::State state);
    void showFrame(const FlAnArea& area, int frame);

    FlAnPlayer& _player;
    std::weak_ptr<const void> _playerToken;
    host::Stage& _stage;

    /// In the order of their adding, which is the order of the hit test.
    std::vector<AreaPtr> _areas;
    AreaPtr _areaOver;
    AreaPtr _pressedArea;

    Point _mouse;
    bool _isMouseDown = false;
    bool _justChanged = false;
    bool _moved = false;
    Lifetime _lifetime;
};

} // namespace com::pellbrook::flan
