#pragma once

#include "platform/classic/Shape.hpp"

#include <string_view>
#include <vector>

namespace platform::classic {

/// Holds children, bottom first, over a vector drawing of its own. An object has one parent: adding it takes it
/// from where it was. A child taken off the stage lives until the end of the tick.
class Container : public Shape {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    /// Puts the child on top.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// An index past the end means on top.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Makes a child and puts it on top.
    template <typename Child, typename... Arguments>
    std::shared_ptr<Child> add(Arguments&&... arguments) {
        auto child = std::make_shared<Child>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Does nothing when the object is not a child.
    void removeChild(const DisplayObject& child);
    void removeChildAt(int index);

    [[nodiscard]] const Children& children() const { return _children; }
    [[nodiscard]] int numChildren() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] const std::shared_ptr<DisplayObject>& childAt(int index) const { return _children.at(index); }
    [[nodiscard]] std::shared_ptr<DisplayObject> childByName(std::string_view name) const;

    [[nodiscard]] Rect bounds() const override;
    [[nodiscard]] const Container* asContainer() const override { return this; }

protected:
    void advance() override;
    void setStage(host::Stage* stage) override;
    /// Replaces all children; those in both lists stay on the stage throughout.
    void setChildren(const Children& children);

private:
    void adopt(DisplayObject& child);
    static void letGo(std::shared_ptr<DisplayObject> child);

    Children _children;
};

} // namespace platform::classic
