#pragma once

#include "platform/gpu/DisplayObject.hpp"
#include "platform/gpu/Touch.hpp"

#include <vector>

namespace platform::gpu {

/// Turns the pointer's touches into events that bubble up a tree.
class TouchRouter {
public:
    void route(const host::Touch& input, DisplayObject& stage);

private:
    /// A touched object and its ancestors, innermost first.
    using Chain = std::vector<std::weak_ptr<DisplayObject>>;

    void retarget(DisplayObject* target);

    Chain _chain;
    Chain _formerChain;
    bool _isHovering = false;
    Point _position;
};

} // namespace platform::gpu
