#pragma once

#include "game/Prelude.hpp"
#include "platform/gpu/DisplayObject.hpp"
#include "platform/physics/Body.hpp"

namespace com::marrowjet::haf {

/// A thing in play: one body of the physics world and the picture that follows it.
///
/// `GamePhysics` makes them; the level holds them by `std::shared_ptr` and updates them every frame. When the last
/// holder lets go, the body leaves the world and the picture leaves the display.
class AbstractPhysObj : public std::enable_shared_from_this<AbstractPhysObj> {
public:
    explicit AbstractPhysObj(std::shared_ptr<physics::Body> ownBody);
    virtual ~AbstractPhysObj();
    AbstractPhysObj(const AbstractPhysObj&) = delete;
    AbstractPhysObj& operator=(const AbstractPhysObj&) = delete;

    /// The play object of that kind to which the body belongs, or null.
    template <typename Kind = AbstractPhysObj>
    [[nodiscard]] static std::shared_ptr<Kind> ownerOf(const physics::Body& someBody) {
        const auto* owner = std::any_cast<AbstractPhysObj*>(&someBody.userData.owner);
        return owner ? std::dynamic_pointer_cast<Kind>((*owner)->weak_from_this().lock()) : nullptr;
    }

    /// Puts the picture on the body, and stops a body that has all but stopped.
    virtual void update();
    virtual void createGraphic() {}
    /// Lifts the picture out of sight, ready for `drop`.
    virtual void hide();
    /// The picture falls onto the body while it fades in.
    virtual void drop(bool sound = true);

    [[nodiscard]] bool isInWorld() const { return body->space() != nullptr; }
    /// Takes the body out of the world and the picture off the display.
    virtual void leavePlay();

    const std::shared_ptr<physics::Body> body;
    std::shared_ptr<gpu::DisplayObject> graphic;
    double dropY = 0;
    /// The live bonuses set these every frame; `update` shows and clears them.
    bool isMagnet = false;
    bool isRepel = false;

protected:
    /// The picture does not follow the body in this frame.
    bool _overridePosition = false;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
