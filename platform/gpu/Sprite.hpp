#pragma once

#include "platform/gpu/DisplayObject.hpp"

#include <vector>

namespace platform::gpu {

/// A container that owns its children and draws them in order, the first at the bottom.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() = default;
    ~Sprite() override;

    void dispose() override;

    /// Puts the child on top, taking it from wherever it was (this sprite included).
    void addChild(std::shared_ptr<DisplayObject> child);
    /// The same at a depth; an index past the end means the top.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);

    /// Makes a child and puts it on top: `_layer = add<gpu::Sprite>();`
    template <typename Child, typename... Arguments>
    std::shared_ptr<Child> add(Arguments&&... arguments) {
        auto child = std::make_shared<Child>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an object that is not a child. A removed child lives on until the end of the tick.
    void removeChild(DisplayObject& child, bool dispose = false);
    void removeChildren(bool dispose = false);

    [[nodiscard]] const Children& children() const { return _children; }
    [[nodiscard]] std::size_t numChildren() const { return _children.size(); }
    [[nodiscard]] std::optional<std::size_t> childIndex(const DisplayObject& child) const;
    /// True for this sprite and for everything inside it, however deep.
    [[nodiscard]] bool contains(const DisplayObject& object) const;

    [[nodiscard]] Rect boundsAfter(const Matrix& matrix) const override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

protected:
    [[nodiscard]] DisplayObject* hitContent(Point local, const HitFilter& counts) override;

private:
    std::shared_ptr<DisplayObject> detach(std::size_t index);

    Children _children;
};

} // namespace platform::gpu
