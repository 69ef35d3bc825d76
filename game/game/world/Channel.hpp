#pragma once

#include "game/Prelude.hpp"
#include "platform/physics/Space.hpp"

namespace com::marrowjet::haf {

/// The fixed bodies of the world and what they do: the walls, the one-way gate, the slope at the far end, the build
/// area that measures bones, and the push that carries a weak throw up the lane.
class Channel {
public:
    explicit Channel(physics::Space& space);

    /// The push up the lane is there only from a throw until the next build stage.
    void setPushUp(bool on);

    /// While false, neither the slope nor the lane pushes anything.
    bool pushing = true;

private:
    physics::Space& _space;
    std::shared_ptr<physics::Body> _pushUpArea;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
