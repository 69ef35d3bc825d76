/*
 * Gathers what the solver finds between shapes into one record per pair of bodies and kind of
 * interaction, and turns these into calls to listeners. Within a sub-step, beforeSolving() sorts
 * each touching pair of shapes into sensor, fluid or collision and may refuse it, and
 * afterSolving() adds up the impulses of the collisions it let through. applyFluids() turns noted
 * overlaps into pushes. report() compares the records with what was begun earlier, dispatches the
 * phases and clears the records for the next step.
 */
#include "platform/physics/InteractionTracker.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::physics {

namespace {

/// Surfaces that slip more slowly than this, in units per second, rub with their static friction.
constexpr double STICKING_SPEED = 2;

// Relies on the user data that Body::attachShapes() sets.
const Shape& shapeOf(const cpShape* shape) {
    return *static_cast<const Shape*>(cpShapeGetUserData(shape));
}

// Native shapes are created without friction or elasticity, so both are set here for each contact,
// at every sub-step, as the library works out its own values anew. Friction is the geometric mean:
// 0.4 and 0.9 give 0.6.
void combineMaterials(cpArbiter& arbiter) {
    CP_ARBITER_GET_SHAPES(&arbiter, a, b)
    const Material& one = shapeOf(a).material;
    const Material& other = shapeOf(b).material;
    const Point point = toPoint(cpArbiterGetPointA(&arbiter, 0));
    const Point slip = bodyOf(b).velocityAt(point) - bodyOf(a).velocityAt(point);
    // The cross product with the unit normal leaves the speed along the surface: a normal of (0,
    // 1) and a slip of (3, 5) give 3, which is sliding.
    const bool sticks = std::abs(toPoint(cpArbiterGetNormal(&arbiter)).cross(slip)) < STICKING_SPEED;
    cpArbiterSetFriction(&arbiter, std::sqrt(sticks ? one.staticFriction * other.staticFriction
                                                    : one.dynamicFriction * other.dynamicFriction));
    // Above 1 a body caught between two walls would gain energy without end.
    cpArbiterSetRestitution(&arbiter, std::min(1.0, (one.elasticity + other.elasticity) / 2));
}

/// Brakes the spin of two bodies against each other and returns the angular impulse that `second` received.
double resistRolling(Body& first, Body& second, double limit) {
    // How readily the difference in spin gives way. It is zero when neither body can turn, and
    // dividing by it would then fail.
    const double yielding = 1 / first.inertia() + 1 / second.inertia();
    if (!(limit > 0 && yielding > 0)) {
        return 0;
    }
    // Unlimited, this impulse would make both spins equal. With inertias of 2 and spins of 5 and 1
    // that takes 4, giving 3 and 3; a limit of 3 gives 3.5 and 2.5.
    const double impulse = std::clamp((first.angularVelocity() - second.angularVelocity()) / yielding, -limit, limit);
    first.setAngularVelocity(first.angularVelocity() - impulse / first.inertia());
    second.setAngularVelocity(second.angularVelocity() + impulse / second.inertia());
    return impulse;
}

} // namespace

// The contact's vectors run from first to second, so they change sign with the order; the points
// do not.
void InteractionTracker::Pair::swapSides() {
    std::swap(first, second);
    contact.normal = -contact.normal;
    contact.impulse = -contact.impulse;
    contact.angularImpulse = -contact.angularImpulse;
}

// The default handler serves every pair of shapes. The space keeps `this`, so the tracker has to
// stay at its address while the space steps. A false answer before solving drops the contact for
// that sub-step alone, and no call after solving follows.
InteractionTracker::InteractionTracker(cpSpace& space) {
    cpCollisionHandler* const handler = cpSpaceAddDefaultCollisionHandler(&space);
    handler->userData = this;
    handler->preSolveFunc = [](cpArbiter* arbiter, cpSpace*, void* self) -> cpBool {
        return static_cast<InteractionTracker*>(self)->beforeSolving(*arbiter) ? cpTrue : cpFalse;
    };
    handler->postSolveFunc = [](cpArbiter* arbiter, cpSpace*, void* self) {
        static_cast<InteractionTracker*>(self)->afterSolving(*arbiter);
    };
}

// Each call adds a listener of its own, even for equal arguments. They are served in the order in
// which they were added.
Signal<const Interaction&>& InteractionTracker::signal(InteractionPhase phase, InteractionType type, Tags first,
                                                       Tags second) {
    Listener& listener = _listeners.emplace_back();
    listener.phase = phase;
    listener.type = type;
    listener.first = first;
    listener.second = second;
    return listener.signal;
}

void InteractionTracker::addJudge(Tags first, Tags second, Space::CollisionJudge judge) {
    _judges.push_back({first, second, std::move(judge)});
}

bool InteractionTracker::beforeSolving(cpArbiter& arbiter) {
    CP_ARBITER_GET_SHAPES(&arbiter, a, b)
    const Shape& one = shapeOf(a);
    const Shape& other = shapeOf(b);
    // Sensors come before fluids and both before the filters, so a filter hides no shape from
    // them. Returning false keeps them from pushing anything.
    if (one.sensor || other.sensor) {
        pairOf(bodyOf(a), bodyOf(b), InteractionType::Sensor).met = true;
        return false;
    }
    if (one.fluid || other.fluid) {
        noteOverlap(bodyOf(a), one, bodyOf(b), other);
        return false;
    }
    return one.filter.collidesWith(other.filter) && noteCollision(arbiter, bodyOf(a), bodyOf(b));
}

bool InteractionTracker::noteCollision(cpArbiter& arbiter, Body& first, Body& second) {
    Pair& pair = pairOf(first, second, InteractionType::Collision);
    const Point normal = toPoint(cpArbiterGetNormal(&arbiter));
    // Judged by the sub-step: a fast body can pass right through another and come back within one step.
    if (const bool wereApart = pair.lastSubStep < 0 || pair.lastSubStep < _subStep - 1; wereApart) {
        // Last touching in sub-step 7, a pair is still together in 8 but judged anew in 9. Further
        // shapes of the same two bodies in one sub-step share the decision.
        pair.ignored = isIgnored(first, second, normal);
    }
    // Noted for ignored pairs too, or they would count as apart and be judged again at every
    // sub-step.
    pair.lastSubStep = _subStep;
    if (pair.ignored) {
        return false;
    }

    // The first accepted contact since the last report fixes the normal, turned to suit the pair's
    // order, which may differ from the library's.
    if (!pair.met) {
        pair.met = true;
        pair.contactSubStep = _subStep;
        pair.contact.normal = pair.first.get() == &first ? normal : -normal;
    }
    // Points come from that first sub-step only, but from all shapes that touch in it.
    if (pair.contactSubStep == _subStep) {
        for (int i = 0; i < cpArbiterGetCount(&arbiter); ++i) {
            pair.contact.points.push_back(
                toPoint(cpvlerp(cpArbiterGetPointA(&arbiter, i), cpArbiterGetPointB(&arbiter, i), 0.5)));
        }
    }
    combineMaterials(arbiter);
    return true;
}

void InteractionTracker::afterSolving(cpArbiter& arbiter) {
    CP_ARBITER_GET_SHAPES(&arbiter, a, b)
    const Shape& one = shapeOf(a);
    const Shape& other = shapeOf(b);
    const Point impulse = -toPoint(cpArbiterTotalImpulse(&arbiter)); // The library gives the first body's.
    double angularImpulse = 0;
    if (std::holds_alternative<Circle>(one.outline) || std::holds_alternative<Circle>(other.outline)) {
        // The force pressing the bodies together bounds the braking: rolling frictions of 0.2 and
        // 0.8 give a lever of 0.4, so a pressure of 10 allows 4.
        const double pressure = impulse.dot(toPoint(cpArbiterGetNormal(&arbiter)));
        const double lever = std::sqrt(one.material.rollingFriction * other.material.rollingFriction);
        angularImpulse = resistRolling(bodyOf(a), bodyOf(b), pressure * lever);
    }

    Pair& pair = pairOf(bodyOf(a), bodyOf(b), InteractionType::Collision);
    // The library's order of the two bodies may be the reverse of the pair's, for instance after a
    // swap in dispatch(). The sums run over all shapes and sub-steps.
    const double side = pair.first.get() == &bodyOf(a) ? 1 : -1;
    pair.contact.impulse += impulse * side;
    pair.contact.angularImpulse += angularImpulse * side;
}

void InteractionTracker::noteOverlap(Body& first, const Shape& firstShape, Body& second, const Shape& secondShape) {
    firstShape.toPolygon(first.transform(), _subject);
    secondShape.toPolygon(second.transform(), _window);
    // The overlap replaces `_subject`. Shapes whose boxes meet but whose outlines share no area
    // leave no record.
    clip(_subject, _window, _scratch);
    const Region overlap = measure(_subject);
    if (overlap.area <= 0) {
        return;
    }
    Pair& pair = pairOf(first, second, InteractionType::Fluid);
    // The first overlap in a new sub-step discards those of the one before, so listeners get the
    // latest regions and not a pile of them.
    if (std::exchange(pair.lastSubStep, _subStep) != _subStep) {
        pair.overlaps.clear();
        pair.immersions.clear();
    }
    pair.met = true;
    pair.overlaps.push_back(overlap);
    // Two fluids that overlap are reported but do not push each other.
    if (!firstShape.fluid || !secondShape.fluid) {
        const Body& liquid = firstShape.fluid ? first : second;
        pair.immersions.push_back(
            {pair.first.get() == &liquid, firstShape.fluid ? *firstShape.fluid : *secondShape.fluid, overlap});
    }
}

// Finds the pair in either order, or adds one that shares ownership of both bodies, which must
// therefore be held by shared pointers. Forgotten pairs are passed over.
InteractionTracker::Pair& InteractionTracker::pairOf(Body& a, Body& b, InteractionType type) {
    for (Pair& pair : _pairs) {
        const bool same =
            (pair.first.get() == &a && pair.second.get() == &b) || (pair.first.get() == &b && pair.second.get() == &a);
        if (same && pair.type == type && !pair.forgotten) {
            return pair;
        }
    }
    return _pairs.emplace_back(Pair{a.shared_from_this(), b.shared_from_this(), type});
}

bool InteractionTracker::isIgnored(const Body& a, const Body& b, Point normal) const {
    return std::ranges::any_of(_judges, [&](const Judge& judge) {
        // Each judge sees the bodies in the order of its tags, with the normal turned to match. If
        // both orders fit, only the first is asked. One refusal is enough.
        if (a.hasTag(judge.first) && b.hasTag(judge.second)) {
            return judge.decide(a, b, normal) == CollisionDecision::Ignore;
        }
        return b.hasTag(judge.first) && a.hasTag(judge.second) &&
               judge.decide(b, a, -normal) == CollisionDecision::Ignore;
    });
}

void InteractionTracker::applyFluids(Point gravity, double seconds) {
    for (Pair& pair : _pairs) {
        for (const auto& [firstIsFluid, fluid, region] : pair.immersions) {
            const Body& liquid = firstIsFluid ? *pair.first : *pair.second;
            Body& swimmer = firstIsFluid ? *pair.second : *pair.first;
            const double displaced = region.area * MASS_PER_AREA;
            const Point flow = liquid.velocityAt(region.centroid) - swimmer.velocityAt(region.centroid);
            // The share of the difference in speed that drag makes up in this time. It stays below
            // 1 however thick the fluid: viscosity 2 over 0.5 seconds gives 1 - exp(-1), about
            // 0.63.
            const double caught = 1 - std::exp(-fluid.viscosity * seconds);
            // The second term is lift, the weight of the displaced fluid over this time. A body of
            // density 1 floats half immersed in a fluid of density 2. The liquid gets no push in
            // return.
            swimmer.applyImpulse((flow * caught - gravity * (fluid.density * seconds)) * displaced, region.centroid);
        }
        pair.immersions.clear();
    }
}

void InteractionTracker::report() {
    for (Pair& pair : _pairs) {
        if (pair.met) {
            // A new pair gets Begin and Ongoing in the same step. End comes only to a pair that
            // has begun, so ignored collisions stay silent.
            if (!std::exchange(pair.begun, true)) {
                dispatch(pair, InteractionPhase::Begin);
            }
            dispatch(pair, InteractionPhase::Ongoing);
        } else if (std::exchange(pair.begun, false)) {
            dispatch(pair, InteractionPhase::End);
        }
        pair.met = false;
        pair.contact.points.clear();
        // Resets normal and impulses to zero while keeping the storage of the emptied list of
        // points.
        pair.contact = {std::move(pair.contact.points)};
        pair.overlaps.clear();
    }
    // An ignored pair that still touches has not begun but was seen in the current sub-step, so it
    // stays and keeps its decision.
    std::erase_if(_pairs,
                  [this](const Pair& pair) { return pair.forgotten || (!pair.begun && pair.lastSubStep < _subStep); });
}

void InteractionTracker::dispatch(Pair& pair, InteractionPhase phase) {
    // By index, because a listener may add listeners.
    for (std::size_t i = 0, count = _listeners.size(); i < count && !pair.forgotten; ++i) {
        Listener& listener = _listeners[i];
        if (listener.phase != phase || listener.type != pair.type) {
            continue;
        }
        if (!pair.first->hasTag(listener.first) || !pair.second->hasTag(listener.second)) {
            if (!pair.second->hasTag(listener.first) || !pair.first->hasTag(listener.second)) {
                continue;
            }
            // The swap lasts beyond this listener. A listener for tags 1 and 2 that meets a pair
            // tagged 2 and 1 turns it round, and the next listener starts from there.
            pair.swapSides();
        }
        listener.signal.dispatch(Interaction{*pair.first, *pair.second, pair.contact, pair.overlaps});
    }
}

// The body's pairs get no further calls, not even End. The next report() erases them, and a body
// that returns starts with new ones.
void InteractionTracker::forget(const Body& body) {
    // Only marked, because this may be called from a listener; the pair keeps both bodies alive until then.
    for (Pair& pair : _pairs) {
        pair.forgotten |= pair.first.get() == &body || pair.second.get() == &body;
    }
}

} // namespace platform::physics
