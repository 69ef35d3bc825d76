#pragma once

#include "platform/physics/Chipmunk.hpp"
#include "platform/physics/Space.hpp"

#include <deque>

namespace platform::physics {

[[nodiscard]] inline Body& bodyOf(const cpShape* shape) {
    return *static_cast<Body*>(cpBodyGetUserData(cpShapeGetBody(shape)));
}

/// Private to this module. The library reports pairs of shapes at every sub-step; this decides what each pair
/// does and merges the reports into events between bodies, once per step.
class InteractionTracker {
public:
    explicit InteractionTracker(cpSpace& space);

    [[nodiscard]] Signal<const Interaction&>& signal(InteractionPhase phase, InteractionType type, Tags first,
                                                     Tags second);
    void addJudge(Tags first, Tags second, Space::CollisionJudge judge);

    void beginSubStep() { ++_subStep; }

    /// Gives the bodies that lie in fluids their buoyancy and drag for the step just taken.
    void applyFluids(Point gravity, double seconds);

    /// Dispatches the events of the step just taken.
    void report();

    void forget(const Body& body);

private:
    struct Listener {
        InteractionPhase phase;
        InteractionType type;
        Tags first;
        Tags second;
        Signal<const Interaction&> signal;
    };

    struct Judge {
        Tags first;
        Tags second;
        Space::CollisionJudge decide;
    };

    /// How much of a body lies in another's fluid.
    struct Immersion {
        bool firstIsFluid;
        Fluid fluid;
        Region region;
    };

    /// Two bodies that touch in one way.
    struct Pair {
        std::shared_ptr<Body> first;
        std::shared_ptr<Body> second;
        InteractionType type;
        std::int64_t lastSubStep = -1;    ///< When they last touched.
        std::int64_t contactSubStep = -1; ///< When the contact's points were taken.
        bool ignored = false;
        bool met = false;       ///< They interacted during this step.
        bool begun = false;     ///< Listeners have been told.
        bool forgotten = false; ///< One of them has left the world.
        Contact contact;
        std::vector<Region> overlaps;
        std::vector<Immersion> immersions;

        void swapSides();
    };

    /// Whether the solver is to keep the two shapes apart.
    [[nodiscard]] bool beforeSolving(cpArbiter& arbiter);
    void afterSolving(cpArbiter& arbiter);
    [[nodiscard]] bool noteCollision(cpArbiter& arbiter, Body& first, Body& second);
    void noteOverlap(Body& first, const Shape& firstShape, Body& second, const Shape& secondShape);
    [[nodiscard]] Pair& pairOf(Body& a, Body& b, InteractionType type);
    [[nodiscard]] bool isIgnored(const Body& a, const Body& b, Point normal) const;
    void dispatch(Pair& pair, InteractionPhase phase);

    std::deque<Listener> _listeners; ///< A deque, so that the signals handed out stay where they are.
    std::vector<Judge> _judges;
    std::vector<Pair> _pairs;
    std::int64_t _subStep = 0;
    Polygon _subject;
    Polygon _window;
    Polygon _scratch;
};

} // namespace platform::physics
