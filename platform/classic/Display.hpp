#pragma once

#include "platform/classic/Container.hpp"

namespace platform::classic {

/// Puts a tree on the stage: plays its timeline clips and shows it above the GPU layer. A part of the tree is drawn
/// again only when it has changed, and an empty tree costs nothing.
class Display {
public:
    /// The root hears `onAddedToStage` before this returns. The stage must outlive the display.
    Display(host::Stage& stage, std::shared_ptr<Container> root);
    ~Display();

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace platform::classic
