#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/Tween.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace platform::gpu {

class Filter;
class Painter;
class Sprite;
class TouchEvent;

/// Anything on the GPU display list. Make one with `std::make_shared` and add it to a `Sprite`.
///
/// An object's own coordinates reach its parent's by: minus the pivot, scale, rotation, plus the position.
/// Objects start visible and touchable.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    /// Says whether an object counts in a hit test.
    using HitFilter = std::function<bool(const DisplayObject&)>;

    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    /// Drops the touch listeners, the filter and the mask; a sprite disposes of its children too.
    /// Textures are shared and are left alone. May be called twice.
    virtual void dispose();

    [[nodiscard]] double x() const { return _position.x; }
    [[nodiscard]] double y() const { return _position.y; }
    [[nodiscard]] Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(Point position) { _position = position; }
    void setPosition(double x, double y) { _position = {x, y}; }

    [[nodiscard]] double scaleX() const { return _scaleX; }
    [[nodiscard]] double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { _scaleX = scale; }
    void setScaleY(double scale) { _scaleY = scale; }
    void setScale(double scale) { _scaleX = _scaleY = scale; }

    /// Radians, clockwise on the screen.
    [[nodiscard]] double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }

    /// The point, in the object's own coordinates, that sits on its position.
    [[nodiscard]] Point pivot() const { return _pivot; }
    void setPivot(Point pivot) { _pivot = pivot; }
    void centrePivot();

    /// From 0 to 1; multiplies the alpha of the children.
    [[nodiscard]] double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    [[nodiscard]] bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    /// Touches pass through an untouchable object and all of its children.
    [[nodiscard]] bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// Values for a tween to drive. They do nothing once the object is gone.
    [[nodiscard]] Property xProperty();
    [[nodiscard]] Property yProperty();
    [[nodiscard]] Property scaleProperty(); ///< Both axes; reads the horizontal one.
    [[nodiscard]] Property scaleXProperty();
    [[nodiscard]] Property scaleYProperty();
    [[nodiscard]] Property rotationProperty();
    [[nodiscard]] Property alphaProperty();

    /// From the object's own coordinates to its parent's.
    [[nodiscard]] Matrix transformationMatrix() const;
    /// From the object's own coordinates to those of the top of its tree: on a display, stage pixels.
    [[nodiscard]] Matrix globalMatrix() const;
    /// From the object's own coordinates to those of another object of the same tree.
    [[nodiscard]] Matrix matrixTo(const DisplayObject& space) const;
    [[nodiscard]] Point localToGlobal(Point local) const;
    [[nodiscard]] Point globalToLocal(Point global) const;

    /// The upright box around the object after `matrix`. Hidden children count; masks and filters do not.
    [[nodiscard]] virtual Rect boundsAfter(const Matrix& matrix) const = 0;
    /// In the object's own coordinates.
    [[nodiscard]] Rect localBounds() const { return boundsAfter(Matrix{}); }
    /// In the parent's coordinates, as are the width and the height.
    [[nodiscard]] Rect bounds() const { return boundsAfter(transformationMatrix()); }
    [[nodiscard]] double width() const { return bounds().width; }
    [[nodiscard]] double height() const { return bounds().height; }
    /// Sets the scale so that the unturned object has this size.
    void setSize(double width, double height);

    /// The topmost visible, touchable leaf whose box holds a point given in this object's coordinates, or null.
    /// With `counts`, the leaves it refuses are looked through.
    [[nodiscard]] DisplayObject* hitTest(Point local, const HitFilter& counts = {});

    [[nodiscard]] Sprite* parent() const { return _parent; }
    /// Safe from the object's own callbacks: it lives on until the end of the tick.
    void removeFromParent(bool dispose = false);

    /// Shows the object only where `mask` has something drawn; null shows all of it again.
    /// A mask is never drawn itself. One that has a parent keeps its own place on the screen; one that has none
    /// lies in this object's coordinates.
    void setMask(std::shared_ptr<DisplayObject> mask);
    [[nodiscard]] const std::shared_ptr<DisplayObject>& mask() const { return _mask.object(); }
    [[nodiscard]] bool isMask() const { return _maskUses > 0; }

    /// Shows the object only inside a rectangle of its own coordinates, kept upright on the screen. Costs nothing.
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return _clipRect; }

    /// Several objects may share one filter; null removes it.
    void setFilter(std::shared_ptr<Filter> filter) { _filter = std::move(filter); }
    [[nodiscard]] const std::shared_ptr<Filter>& filter() const { return _filter; }

    /// From the mask's coordinates to this object's. There must be a mask.
    [[nodiscard]] Matrix maskMatrix() const;

    /// Draws the content, without mask and filter. `matrix` leads from the object's coordinates to pixels.
    virtual void paint(Painter& painter, const Matrix& matrix, double alpha) = 0;

    /// Touches on this object or on anything inside it.
    Signal<const TouchEvent&> onTouch;

protected:
    DisplayObject() = default;

    /// The hit test proper, once visibility, touchability and masks have let the point in.
    [[nodiscard]] virtual DisplayObject* hitContent(Point local, const HitFilter& counts);
    /// Whether the content holds the point; by default its box does.
    [[nodiscard]] virtual bool covers(Point local) const;

private:
    friend class Sprite;

    /// Holds a mask and marks it as one for as long as it does.
    class MaskUse {
    public:
        MaskUse() = default;
        MaskUse(const MaskUse&) = delete;
        MaskUse& operator=(const MaskUse&) = delete;
        ~MaskUse() { exchange(nullptr); }

        std::shared_ptr<DisplayObject> exchange(std::shared_ptr<DisplayObject> object);
        [[nodiscard]] const std::shared_ptr<DisplayObject>& object() const { return _object; }

    private:
        std::shared_ptr<DisplayObject> _object;
    };

    [[nodiscard]] Property property(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double));

    Point _position;
    Point _pivot;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    int _maskUses = 0;
    Sprite* _parent = nullptr;
    MaskUse _mask;
    std::optional<Rect> _clipRect;
    std::shared_ptr<Filter> _filter;
    Lifetime _existence; ///< Lets properties notice the object's end.
};

} // namespace platform::gpu
