/*
 * Keeps a tree of display objects in which a parent owns its children through shared pointers and
 * a child points back with a plain one. Adding and `detach` change the list and the back pointer
 * together, so a set `_parent` means that the child is in that parent's list. Painting walks the
 * list forwards and hit testing walks it backwards, so what is drawn last is hit first.
 */
#include "platform/gpu/Sprite.hpp"

#include "platform/gpu/Painter.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::gpu {

// Whoever else holds a child may keep it longer than this sprite, and its plain back pointer would
// then dangle.
Sprite::~Sprite() {
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

void Sprite::dispose() {
    // A copy, because a child may leave its parent when it is disposed of.
    for (const auto& child : Children(_children)) {
        child->dispose();
    }
    DisplayObject::dispose();
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), _children.size());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child) {
        throw std::logic_error("[Sprite.addChild] No child given");
    }
    // The walk starts at this sprite itself. A loop in the tree would leave walks such as
    // `contains` without an end.
    for (const DisplayObject* ancestor = this; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == child.get()) {
            throw std::logic_error("[Sprite.addChild] An object cannot be put inside itself");
        }
    }
    // Detaching comes before the index is clamped, so the index counts places in the list without
    // the child: in A, B, C, moving A to 2 gives B, C, A, and `addChild`, which passes 3, is
    // clamped to the same place.
    if (Sprite* former = child->_parent) {
        former->detach(*former->childIndex(*child));
    }
    child->_parent = this;
    const auto depth = static_cast<std::ptrdiff_t>(std::min(index, _children.size()));
    _children.insert(_children.begin() + depth, std::move(child));
}

void Sprite::removeChild(DisplayObject& child, bool dispose) {
    const auto index = childIndex(child);
    if (!index) {
        return;
    }
    auto removed = detach(*index);
    if (dispose) {
        removed->dispose();
    }
    releaseLater(std::move(removed));
}

void Sprite::removeChildren(bool dispose) {
    // Looks up the front afresh each time, so a child that takes siblings away while it is
    // disposed of does not upset the loop.
    while (!_children.empty()) {
        removeChild(*_children.front(), dispose);
    }
}

std::optional<std::size_t> Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(_children, [&child](const auto& entry) { return entry.get() == &child; });
    if (found == _children.end()) {
        return std::nullopt;
    }
    return found - _children.begin();
}

bool Sprite::contains(const DisplayObject& object) const {
    const DisplayObject* ancestor = &object;
    while (ancestor != nullptr && ancestor != this) {
        ancestor = ancestor->_parent;
    }
    return ancestor == this;
}

Rect Sprite::boundsAfter(const Matrix& matrix) const {
    Rect all;
    for (const auto& child : _children) {
        all = all.united(child->boundsAfter(child->transformationMatrix().then(matrix)));
    }
    return all.isEmpty() ? matrix.apply(Rect{}) : all;
}

void Sprite::paint(Painter& painter, const Matrix& matrix, double alpha) {
    for (const auto& child : _children) {
        if (child->_visible && child->_alpha > 0 && !child->isMask()) {
            painter.drawObject(*child, child->transformationMatrix().then(matrix), alpha * child->_alpha);
        }
    }
}

DisplayObject* Sprite::hitContent(Point local, const HitFilter& counts) {
    // Topmost first. A child whose matrix has no inverse, as when it is scaled to nothing, cannot
    // be hit.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (const auto toChild = (*child)->transformationMatrix().inverse()) {
            if (DisplayObject* hit = (*child)->hitTest(toChild->apply(local), counts)) {
                return hit;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> Sprite::detach(std::size_t index) {
    auto child = std::move(_children[index]);
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->_parent = nullptr;
    return child;
}

} // namespace platform::gpu
