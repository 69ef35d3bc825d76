#include "platform/physics/Space.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/physics/Chipmunk.hpp"
#include "platform/physics/InteractionTracker.hpp"
#include "platform/physics/PivotJoint.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

/// Stands in for the library's own, which prints every remark on standard error. Its warnings are harmless (a deep
/// overlap took long to measure) and are not for players; after an error it aborts.
extern "C" void cpMessage(const char* condition, const char* file, int line, int isError, int /*isHardError*/,
                          const char* message, ...) {
    if (isError != 0) {
        platform::warn("[Chipmunk]", message, "-", condition, "failed at", file, line);
    } else {
        platform::trace("[Chipmunk] Warning at", file, line);
    }
}

namespace platform::physics {

namespace {

constexpr double MAX_TRAVEL_PER_SUB_STEP = 15;
constexpr double MAX_SUB_STEPS = 16;
/// How deep bodies may rest in each other. Without some, their contacts would flicker.
constexpr double SLOP = 0.5;
/// The grid that finds neighbouring shapes. A cell is about as wide as a typical shape.
constexpr double GRID_CELL_SIZE = 80;
constexpr int GRID_CELLS = 1000;

/// Debian's build of the library prints a banner on standard output when its first space is made.
void spendBanner() {
    std::fflush(stdout);
    const int original = dup(STDOUT_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (original >= 0 && sink >= 0) {
        dup2(sink, STDOUT_FILENO);
        cpSpaceFree(cpSpaceNew());
        std::fflush(stdout);
        dup2(original, STDOUT_FILENO);
    }
    for (const int descriptor : {original, sink}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
}

cpSpace* newNativeSpace() {
    [[maybe_unused]] static const bool bannerSpent = (spendBanner(), true);
    cpSpace* const space = cpSpaceNew();
    cpSpaceSetCollisionSlop(space, SLOP);
    // The default tree pads each shape by its velocity, which pairs up all the shapes of a fast compound body.
    cpSpaceUseSpatialHash(space, GRID_CELL_SIZE, GRID_CELLS);
    return space;
}

/// What a query has found so far.
struct Hit {
    Body* body;
    double distance;
};
using Hits = std::vector<Hit>;

void addHit(void* data, const cpShape* shape, double distance) {
    Hits& hits = *static_cast<Hits*>(data);
    Body* const body = &bodyOf(shape);
    if (const auto known = std::ranges::find(hits, body, &Hit::body); known != hits.end()) {
        known->distance = std::min(known->distance, distance);
    } else {
        hits.push_back({body, distance});
    }
}

/// The bodies that were hit, the nearest first; equally near ones keep the order they have in `all`.
std::vector<std::shared_ptr<Body>> inOrder(const Hits& hits, const std::vector<std::shared_ptr<Body>>& all) {
    const auto hitOn = [&hits](const auto& body) { return std::ranges::find(hits, body.get(), &Hit::body); };
    std::vector<std::shared_ptr<Body>> bodies;
    std::ranges::copy_if(all, std::back_inserter(bodies), [&](const auto& body) { return hitOn(body) != hits.end(); });
    std::ranges::stable_sort(bodies, {}, [&](const auto& body) { return hitOn(body)->distance; });
    return bodies;
}

} // namespace

void Space::Free::operator()(cpSpace* space) const {
    cpSpaceFree(space);
}

Space::Space() : _native(newNativeSpace()), _interactions(std::make_unique<InteractionTracker>(*_native)) {}

Space::~Space() {
    while (!_bodies.empty()) {
        remove(*_bodies.back());
    }
}

void Space::add(std::shared_ptr<Body> body) {
    if (body->_space == this) {
        return;
    }
    body->leaveSpace();
    body->_space = this;
    cpSpaceAddBody(_native.get(), body->_native.get());
    body->attachShapes();
    _bodies.push_back(std::move(body));
}

void Space::remove(Body& body) {
    if (body._space != this) {
        return;
    }
    _interactions->forget(body);
    body.detachShapes();
    cpSpaceRemoveBody(_native.get(), body._native.get());
    body._space = nullptr;
    _bodies.erase(std::ranges::find(_bodies, &body, &std::shared_ptr<Body>::get));
}

void Space::addJoint(std::shared_ptr<PivotJoint> joint) {
    _joints.push_back(std::move(joint));
}

Signal<const Interaction&>& Space::on(InteractionPhase phase, InteractionType type, Tags first, Tags second) {
    return _interactions->signal(phase, type, first, second);
}

void Space::judgeCollisions(Tags first, Tags second, CollisionJudge judge) {
    _interactions->addJudge(first, second, std::move(judge));
}

void Space::step(Seconds time, int velocityIterations, int positionIterations) {
    const double seconds = time.count();
    if (!(seconds > 0)) {
        return;
    }
    cpSpaceSetIterations(_native.get(), std::max({1, velocityIterations, positionIterations}));
    cpSpaceSetGravity(_native.get(), toVect(gravity));
    for (const auto& joint : _joints) {
        if (joint->body && joint->body->space() == this && joint->body->isDynamic()) {
            joint->pull(seconds);
        }
    }
    slowBodies(0); // Caps what was set or applied since the last step.

    const int subSteps = countSubSteps(seconds);
    for (int i = 0; i < subSteps; ++i) {
        subStep(seconds / subSteps, seconds);
    }
    for (const auto& body : _bodies) {
        body->_gradualImpulse = {};
        body->_gradualAngularImpulse = 0;
    }
    ++_stepCount;
    _interactions->applyFluids(gravity, seconds);
    _interactions->report();
}

int Space::countSubSteps(double seconds) const {
    double fastest = 0;
    for (const auto& body : _bodies) {
        fastest = std::max(fastest, body->velocity().length() + std::abs(body->angularVelocity()) * body->_reach);
    }
    return static_cast<int>(std::clamp(std::ceil(fastest * seconds / MAX_TRAVEL_PER_SUB_STEP), 1.0, MAX_SUB_STEPS));
}

void Space::subStep(double seconds, double wholeStep) {
    for (const auto& body : _bodies) {
        if (body->isDynamic() && (body->_gradualImpulse != Point{} || body->_gradualAngularImpulse != 0)) {
            cpBodySetForce(body->_native.get(), toVect(body->_gradualImpulse / wholeStep));
            cpBodySetTorque(body->_native.get(), body->_gradualAngularImpulse / wholeStep);
        }
    }
    _interactions->beginSubStep();
    cpSpaceStep(_native.get(), seconds);
    slowBodies(seconds);
}

void Space::slowBodies(double seconds) {
    const double linearKept = std::pow(1 - linearDrag, seconds);
    const double angularKept = std::pow(1 - angularDrag, seconds);
    const auto capped = [](double kept, double speed) { return speed * kept > MAX_SPEED ? MAX_SPEED / speed : kept; };
    for (const auto& body : _bodies) {
        if (const Point velocity = body->velocity(); velocity != Point{}) {
            body->setVelocity(velocity * capped(linearKept, velocity.length()));
        }
        if (const double spin = body->angularVelocity(); spin != 0) {
            body->setAngularVelocity(spin * capped(angularKept, std::abs(spin) * body->_reach));
        }
    }
}

std::vector<std::shared_ptr<Body>> Space::bodiesInCircle(Point centre, double radius) const {
    Hits hits;
    cpSpacePointQuery(
        _native.get(), toVect(centre), radius, CP_SHAPE_FILTER_ALL,
        [](cpShape* shape, cpVect, cpFloat distance, cpVect, void* data) { addHit(data, shape, distance); }, &hits);
    return inOrder(hits, _bodies);
}

bool Space::isInCircle(const Body& body, Point centre, double radius) const {
    if (body._space != this) {
        return false;
    }
    // Every shape's filter lets queries see it, as the queries above rely on too.
    return std::ranges::any_of(body._nativeShapes, [&](const auto& shape) {
        cpPointQueryInfo found;
        return cpShapePointQuery(shape.get(), toVect(centre), &found) < radius;
    });
}

Space::Probe Space::boxProbe(const Rect& box) const {
    // The library's own box query compares bounding boxes only, so ask with a shape instead.
    Probe probe(
        cpBoxShapeNew2(cpSpaceGetStaticBody(_native.get()), cpBBNew(box.x, box.y, box.right(), box.bottom()), 0));
    cpShapeUpdate(probe.get(), cpTransformIdentity);
    return probe;
}

bool Space::isInBox(const Body& body, const Rect& box) const {
    if (body._space != this) {
        return false;
    }
    const Probe probe = boxProbe(box);
    return std::ranges::any_of(body._nativeShapes,
                               [&](const auto& shape) { return cpShapesCollide(probe.get(), shape.get()).count > 0; });
}

std::vector<std::shared_ptr<Body>> Space::bodiesInBox(const Rect& box) const {
    const Probe probe = boxProbe(box);
    Hits hits;
    cpSpaceShapeQuery(
        _native.get(), probe.get(), [](cpShape* shape, cpContactPointSet*, void* data) { addHit(data, shape, 0); },
        &hits);
    return inOrder(hits, _bodies);
}

} // namespace platform::physics
