#pragma once

#include "platform/physics/Shape.hpp"

#include <any>
#include <memory>

struct cpBody;
struct cpShape;

namespace platform::physics {

class Space;

/// A set of roles, one bit each, by which listeners choose bodies. The bits are the caller's to assign.
using Tags = std::uint32_t;

/// Chooses every body, also one without tags.
inline constexpr Tags ANY_BODY = ~0U;

enum class BodyType { Static, Dynamic };

/// What the caller wants to find again through a body. The engine never reads it.
struct UserData {
    std::any owner;
    Point graphicOffset;
};

/// A rigid body made of convex shapes, from which its mass follows. It takes part in a world once it is added
/// to a `Space`. Positions are those of its origin, which need not be its centre of mass; angles are radians,
/// clockwise on the screen.
class Body : public std::enable_shared_from_this<Body> {
public:
    explicit Body(BodyType type = BodyType::Dynamic, std::vector<Shape> shapes = {});
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// A body like this one in every respect, but in no world.
    [[nodiscard]] std::shared_ptr<Body> copy() const;

    [[nodiscard]] bool isDynamic() const { return _type == BodyType::Dynamic; }

    /// The world it is in, or null.
    [[nodiscard]] Space* space() const { return _space; }

    /// Does nothing when it is in none.
    void leaveSpace();

    [[nodiscard]] bool hasTag(Tags any) const { return any == ANY_BODY || (tags & any) != 0; }

    [[nodiscard]] const std::vector<Shape>& shapes() const { return _shapes; }

    /// Changing the shapes leaves the origin where it is and interrupts no interaction.
    void setShapes(std::vector<Shape> shapes);
    void addShapes(const std::vector<Shape>& shapes);
    [[nodiscard]] std::vector<Shape> takeShapes();
    void translateShapes(Point offset);
    void scaleShapes(double factor);
    void setShapeMaterials(const Material& material);
    void setShapeFilters(const InteractionFilter& filter);

    [[nodiscard]] double mass() const;
    /// Infinite while rotation is locked.
    [[nodiscard]] double inertia() const;
    [[nodiscard]] Point localCentreOfMass() const;
    [[nodiscard]] Point worldCentreOfMass() const { return localToWorld(localCentreOfMass()); }

    [[nodiscard]] Point position() const;
    void setPosition(Point position);
    [[nodiscard]] double rotation() const;
    void setRotation(double rotation);
    [[nodiscard]] Matrix transform() const;
    [[nodiscard]] Point localToWorld(Point local) const;
    [[nodiscard]] Point worldToLocal(Point world) const;

    [[nodiscard]] Point velocity() const;
    void setVelocity(Point velocity);
    [[nodiscard]] Point velocityAt(Point world) const;
    [[nodiscard]] double angularVelocity() const;
    void setAngularVelocity(double angularVelocity);

    /// While false, nothing that hits or pushes the body turns it.
    [[nodiscard]] bool allowRotation() const { return _allowRotation; }
    void setAllowRotation(bool allow);

    /// Changes the velocity at once.
    void applyImpulse(Point impulse, Point world);

    /// Spreads the impulse evenly over the next step. For a push that comes every step: a body that it presses
    /// against a wall lies still, where repeated `applyImpulse` would make it bounce.
    void applyGradualImpulse(Point impulse, Point world);

    Tags tags = 0;
    UserData userData;

private:
    friend class Space;

    struct Free {
        void operator()(cpBody* body) const;
        void operator()(cpShape* shape) const;
    };

    void updateMass();
    void attachShapes();
    void detachShapes();

    BodyType _type;
    std::vector<Shape> _shapes;
    bool _allowRotation = true;
    double _reach = 0; ///< How far the outline moves, at most, as the body turns by one radian.
    Point _gradualImpulse;
    double _gradualAngularImpulse = 0;
    Space* _space = nullptr;
    std::unique_ptr<cpBody, Free> _native;
    std::vector<std::unique_ptr<cpShape, Free>> _nativeShapes; ///< Only while in a world.
};

} // namespace platform::physics
