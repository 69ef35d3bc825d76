#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Interaction.hpp"

#include <functional>

struct cpSpace;

namespace platform::physics {

class InteractionTracker;
struct PivotJoint;

/// A world of rigid bodies.
///
///     Space space;
///     space.add(ball);
///     space.on(InteractionPhase::Begin, InteractionType::Collision, BALL, WALL).add(lifetime, playThud);
///     space.step(Seconds{1.0 / 60});
///
/// Interactions are between bodies, however many of their shapes touch. A step divides itself as finely as its
/// fastest body needs, and speeds are capped, so nothing passes through a wall.
class Space {
public:
    /// In units per second; it holds for the rim of a spinning body too.
    static constexpr double MAX_SPEED = 5000;

    using CollisionJudge = std::function<CollisionDecision(const Body& first, const Body& second, Point normal)>;

    Space();
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    /// Takes the body out of any other world. Adding it again changes nothing.
    void add(std::shared_ptr<Body> body);

    /// The body's interactions are forgotten without an `End`. Does nothing for a body that is not here.
    void remove(Body& body);

    void addJoint(std::shared_ptr<PivotJoint> joint);

    /// In the order in which they were added.
    [[nodiscard]] const std::vector<std::shared_ptr<Body>>& bodies() const { return _bodies; }
    [[nodiscard]] const std::vector<std::shared_ptr<PivotJoint>>& joints() const { return _joints; }

    /// The signal for one kind of event between bodies with these tags. It is dispatched at the end of `step`,
    /// when listeners are free to add, change and remove bodies; a removed body is not reported again.
    [[nodiscard]] Signal<const Interaction&>& on(InteractionPhase phase, InteractionType type, Tags first, Tags second);

    /// Asks `judge` whenever two such bodies are about to collide, with the normal from the first towards the
    /// second. Its decision holds until they part. It runs in the middle of a step and must change nothing.
    void judgeCollisions(Tags first, Tags second, CollisionJudge judge);

    /// The solver treats velocities and positions in one pass, repeated by the larger of the two counts.
    void step(Seconds time, int velocityIterations = 10, int positionIterations = 10);

    [[nodiscard]] std::int64_t stepCount() const { return _stepCount; }

    /// The bodies with any shape partly inside the circle, sensors and fluids included, the nearest first.
    [[nodiscard]] std::vector<std::shared_ptr<Body>> bodiesInCircle(Point centre, double radius) const;

    /// The bodies with any shape partly inside the box, in the order in which they were added.
    [[nodiscard]] std::vector<std::shared_ptr<Body>> bodiesInBox(const Rect& box) const;

    /// Whether `bodiesInCircle` would list this body, at the cost of asking its shapes alone.
    [[nodiscard]] bool isInCircle(const Body& body, Point centre, double radius) const;

    /// Whether `bodiesInBox` would list this body, at the cost of asking its shapes alone.
    [[nodiscard]] bool isInBox(const Body& body, const Rect& box) const;

    Point gravity;
    double linearDrag = 0;  ///< The share of its velocity that a body loses in a second, below 1.
    double angularDrag = 0; ///< Likewise of its spin.

private:
    using Probe = std::unique_ptr<cpShape, Body::Free>;

    struct Free {
        void operator()(cpSpace* space) const;
    };

    [[nodiscard]] Probe boxProbe(const Rect& box) const;
    [[nodiscard]] int countSubSteps(double seconds) const;
    void subStep(double seconds, double wholeStep);
    void slowBodies(double seconds);

    std::unique_ptr<cpSpace, Free> _native;
    std::unique_ptr<InteractionTracker> _interactions;
    std::vector<std::shared_ptr<Body>> _bodies;
    std::vector<std::shared_ptr<PivotJoint>> _joints;
    std::int64_t _stepCount = 0;
};

} // namespace platform::physics
