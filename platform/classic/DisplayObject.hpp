#pragma once

/// The classic display list: a tree of vector shapes, texts and bitmaps that is drawn on the CPU.
///
/// Objects are held by `std::shared_ptr`. `Display` shows a tree above the GPU layer, and `draw` (Drawing.hpp)
/// renders any object into a bitmap. Trees that share no object may be used on different threads.

#include "platform/classic/ColourTransform.hpp"
#include "platform/classic/Filter.hpp"
#include "platform/core/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Bitmap;
struct Property;
namespace host {
class Stage;
}
} // namespace platform

namespace platform::classic {

class Container;
class Graphics;

enum class BlendMode {
    /// Opacity and colour reach each child separately, so children show through one another.
    Normal,
    /// The children are put together first, and faded or tinted as one.
    Layer,
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    [[nodiscard]] Container* parent() const { return _parent; }
    /// Null unless the object's tree is shown by a `Display`.
    [[nodiscard]] host::Stage* stage() const { return _stage; }
    void removeFromParent();

    /// From the object's own space into its parent's.
    [[nodiscard]] const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& matrix);
    [[nodiscard]] double x() const { return _matrix.tx; }
    [[nodiscard]] double y() const { return _matrix.ty; }
    [[nodiscard]] Point position() const { return {x(), y()}; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);
    [[nodiscard]] double scaleX() const { return _pose.scaleX; }
    [[nodiscard]] double scaleY() const { return _pose.scaleY; }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    /// In degrees, clockwise.
    [[nodiscard]] double rotation() const { return _pose.rotation; }
    void setRotation(double degrees);

    /// The size in the parent's space.
    [[nodiscard]] double width() const { return boundsInParent().width; }
    [[nodiscard]] double height() const { return boundsInParent().height; }

    /// Giving an object a depth gives it a 3D transform. There is no perspective: it acts as `cacheAsBitmap` does.
    [[nodiscard]] bool has3DTransform() const { return _has3DTransform; }
    [[nodiscard]] double z() const { return _z; }
    void setZ(double z);
    void remove3DTransform();

    [[nodiscard]] bool isVisible() const { return _visible; }
    void setVisible(bool visible);
    /// The colour transform's alpha multiplier.
    [[nodiscard]] double alpha() const { return _colourTransform.alphaMultiplier; }
    void setAlpha(double alpha);
    [[nodiscard]] const ColourTransform& colourTransform() const { return _colourTransform; }
    void setColourTransform(const ColourTransform& transform);
    [[nodiscard]] const Filters& filters() const { return _filters; }
    void setFilters(const Filters& filters);
    [[nodiscard]] BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode);
    /// Has the display watch the object and its children as one piece: best for what seldom changes inside.
    [[nodiscard]] bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool cache);

    /// For tweens, which must not outlive the object.
    [[nodiscard]] Property xProperty();
    [[nodiscard]] Property yProperty();
    [[nodiscard]] Property scaleXProperty();
    [[nodiscard]] Property scaleYProperty();
    [[nodiscard]] Property rotationProperty();
    [[nodiscard]] Property alphaProperty();

    /// The area of the content and the children in the object's own space, without what filters add.
    [[nodiscard]] virtual Rect bounds() const { return contentBounds(); }
    [[nodiscard]] Rect boundsInParent() const { return _matrix.apply(bounds()); }

    /// "Global" is the space above the top of the tree: stage pixels.
    [[nodiscard]] Matrix globalMatrix() const;
    [[nodiscard]] Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
    [[nodiscard]] Point globalToLocal(Point point) const;
    /// The pointer in the object's own space; off the stage, the global origin stands in for it.
    [[nodiscard]] Point mousePosition() const;

    /// The object's vector drawing surface, or null when it has none.
    [[nodiscard]] virtual Graphics* drawingSurface() { return nullptr; }
    [[nodiscard]] virtual const Container* asContainer() const { return nullptr; }

    /// The area that `paint` covers: the object's own content, children apart.
    [[nodiscard]] virtual Rect contentBounds() const = 0;
    /// Paints the object's own content over what `target` holds. `toPixels` maps its own space to the target's
    /// pixels, and can be inverted.
    virtual void paint(Bitmap& target, const Matrix& toPixels) const = 0;
    /// Objects with the same key paint the same content, so one drawing serves them all. Empty: nothing is promised.
    [[nodiscard]] const std::string& contentKey() const { return _contentKey; }
    void setContentKey(std::string key) { _contentKey = std::move(key); }

    /// Grows whenever the object looks different in its own space.
    [[nodiscard]] std::uint64_t revision() const { return _revision; }
    /// To be called when `paint` would paint something else than before.
    void invalidate();

protected:
    /// Called on every object of a tree, parents first, when the tree comes onto the stage.
    virtual void onAddedToStage() {}
    /// Called once a tick while the object is on the stage.
    virtual void advance() {}
    virtual void setStage(host::Stage* stage);

private:
    friend class Container;
    friend class Display;

    /// Kept beside the matrix, which forgets the angle at scale 0 and which axis was mirrored.
    struct Pose {
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double skew = 0;
    };

    void applyPose();
    template <typename Value>
    void changePlacement(Value& field, const Value& value);

    std::string _name;
    std::string _contentKey;
    Container* _parent = nullptr;
    host::Stage* _stage = nullptr;
    Matrix _matrix;
    Pose _pose;
    double _z = 0;
    ColourTransform _colourTransform;
    Filters _filters;
    BlendMode _blendMode = BlendMode::Normal;
    std::uint64_t _revision = 0;
    bool _visible = true;
    bool _cacheAsBitmap = false;
    bool _has3DTransform = false;
};

} // namespace platform::classic
