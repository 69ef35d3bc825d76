/*
 * Keeps the child list, each child's parent pointer and its stage in step as children come and go.
 * Additions end in `adopt` and removals in `letGo`, and a change to the list also raises the
 * revision up the tree. Code run by a child may change the tree, so ticking and stage changes
 * allow for that.
 */
#include "platform/classic/Container.hpp"

#include "platform/core/Release.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::classic {

Container::~Container() {
    // Others may still hold a child, whose bare parent pointer would dangle.
    for (const auto& child : _children) {
        child->_parent = nullptr;
        child->setStage(nullptr);
    }
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == child.get()) {
            throw std::logic_error("[Container.addChildAt] An object cannot hold itself");
        }
    }
    // A child moved within the list is taken out first, so the index counts without it: in A, B,
    // C, moving A to 2 gives B, C, A.
    if (child->_parent == this) {
        std::erase(_children, child);
    }
    DisplayObject& added =
        **_children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    invalidate();
    adopt(added);
}

void Container::removeChild(const DisplayObject& child) {
    const auto found = std::ranges::find(_children, &child, &std::shared_ptr<DisplayObject>::get);
    if (found != _children.end()) {
        removeChildAt(static_cast<int>(found - _children.begin()));
    }
}

void Container::removeChildAt(int index) {
    // The copy keeps the child alive past the erase, and a bad index throws before anything has
    // changed.
    auto child = childAt(index);
    _children.erase(_children.begin() + index);
    invalidate();
    letGo(std::move(child));
}

void Container::setChildren(const Children& children) {
    if (children == _children) {
        return;
    }
    const Children previous = std::exchange(_children, children);
    invalidate();
    // Whoever is left without a parent by the second loop is not in the new list.
    for (const auto& child : previous) {
        child->_parent = nullptr;
    }
    for (const auto& child : children) {
        adopt(*child);
    }
    for (const auto& child : previous) {
        if (!child->_parent) {
            letGo(child);
        }
    }
}

void Container::adopt(DisplayObject& child) {
    if (child._parent != this) {
        // The old parent's `letGo` takes the child off its stage, so one moved between containers
        // on the stage hears `onAddedToStage` again.
        child.removeFromParent();
        child._parent = this;
    }
    if (child._stage != stage()) {
        child.setStage(stage());
    }
}

void Container::letGo(std::shared_ptr<DisplayObject> child) {
    child->_parent = nullptr;
    // Off the stage no event can be running in the child, and the tree may belong to another thread than the ticks.
    if (child->_stage) {
        child->setStage(nullptr);
        releaseLater(std::move(child));
    }
}

std::shared_ptr<DisplayObject> Container::childByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

Rect Container::bounds() const {
    Rect all = contentBounds();
    for (const auto& child : _children) {
        all = all.united(child->boundsInParent());
    }
    return all;
}

void Container::advance() {
    // Counting by index, with the size read afresh, lets a child add siblings in its `advance`,
    // which could invalidate iterators.
    for (std::size_t index = 0; index < _children.size(); ++index) {
        _children[index]->advance();
    }
}

void Container::setStage(host::Stage* stage) {
    Shape::setStage(stage);
    // Handlers may change the children or the stage meanwhile: hence the copy, the parent check
    // and the stage read again.
    for (const auto& child : Children(_children)) {
        if (child->_parent == this) {
            child->setStage(this->stage());
        }
    }
}

} // namespace platform::classic
