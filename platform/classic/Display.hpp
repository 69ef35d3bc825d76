#pragma once

#include "platform/classic/Container.hpp"
#include "platform/classic/Raster.hpp"
#include "platform/core/Lifetime.hpp"

namespace platform::classic {

/// Puts a tree on the stage: plays its timeline clips and, once there is a GPU layer, shows it above that. A part of
/// the tree is drawn again only when it has changed, and an empty tree costs nothing.
class Display {
public:
    /// The root hears `onAddedToStage` before this returns. The stage must outlive the display.
    Display(host::Stage& stage, std::shared_ptr<Container> root);
    ~Display();

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    void present();

    host::Stage& _stage;
    std::shared_ptr<DisplayObject> _root;
    Raster _raster;
    Lifetime _lifetime;
};

} // namespace platform::classic
