/*
 * Keeps a list of shapes as the source from which the native body's mass, centre of mass, inertia
 * and collision shapes are derived. Changes to the shapes all run through setShapes(), which takes
 * the native shapes down, stores the list, recomputes the mass and builds native shapes again.
 * Native shapes exist only while the native body is in a space, and each points at its element of
 * `_shapes`, so that vector must not change under them. Positions are the origin's, while the
 * library moves and turns a body about its centre of mass.
 */
#include "platform/physics/Body.hpp"

#include "platform/physics/Chipmunk.hpp"
#include "platform/physics/Space.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::physics {

namespace {

std::vector<cpVect> toVects(const Polygon& polygon) {
    std::vector<cpVect> vects(polygon.size());
    std::ranges::transform(polygon, vects.begin(), toVect);
    return vects;
}

double massOf(const Shape& shape) {
    return shape.region().area * shape.material.density * MASS_PER_AREA;
}

// The moment of inertia about `pivot`, not about the shape's own centre, so that the results for
// several shapes can be added up. A circle of mass 2 and radius 3 whose centre lies 4 from the
// pivot gives 2 * (9 / 2 + 16) = 41.
double inertiaAbout(const Shape& shape, Point pivot) {
    if (const auto* circle = std::get_if<Circle>(&shape.outline)) {
        return cpMomentForCircle(massOf(shape), 0, circle->radius, toVect(circle->centre - pivot));
    }
    const std::vector<cpVect> corners = toVects(std::get<Polygon>(shape.outline));
    return cpMomentForPoly(massOf(shape), static_cast<int>(corners.size()), corners.data(), toVect(-pivot), 0);
}

// The radius of a circle does not count: turning it about its own centre leaves its outline in
// place, so only the distance of that centre from the pivot matters.
double reachFrom(const Shape& shape, Point pivot) {
    if (const auto* circle = std::get_if<Circle>(&shape.outline)) {
        return (circle->centre - pivot).length();
    }
    double reach = 0;
    for (const Point corner : std::get<Polygon>(shape.outline)) {
        reach = std::max(reach, (corner - pivot).length());
    }
    return reach;
}

/// The space decides what each pair of shapes does; this only spares it the pairs that can do nothing.
cpShapeFilter broadFilterOf(const Shape& shape) {
    // The library drops a pair unless each side's category is in the other's mask. SOLID meets
    // SOLID and PROBE, GHOST meets PROBE alone, and PROBE meets everything, so sensors and fluids
    // still notice shapes that collide with nothing.
    constexpr cpBitmask SOLID = 1;
    constexpr cpBitmask GHOST = 2;
    constexpr cpBitmask PROBE = 4;
    if (shape.sensor || shape.fluid) {
        return {CP_NO_GROUP, PROBE, CP_ALL_CATEGORIES};
    }
    // A filter that refuses even a partner with all bits set can collide with no shape at all.
    if (!shape.filter.collidesWith({~0U, ~0U})) {
        return {CP_NO_GROUP, GHOST, PROBE};
    }
    return {CP_NO_GROUP, SOLID, SOLID | PROBE};
}

cpShape* newNativeShape(cpBody* body, const Shape& shape) {
    if (const auto* circle = std::get_if<Circle>(&shape.outline)) {
        return cpCircleShapeNew(body, circle->radius, toVect(circle->centre));
    }
    const std::vector<cpVect> corners = toVects(std::get<Polygon>(shape.outline));
    return cpPolyShapeNew(body, static_cast<int>(corners.size()), corners.data(), cpTransformIdentity, 0);
}

// Works on a copy and hands it to setShapes(), because the native shapes point into `_shapes` and
// carry geometry and filters worked out from it. An edit in place would leave those and the mass
// as they were.
template <typename Change>
void changeShapes(Body& body, Change change) {
    std::vector<Shape> shapes = body.shapes();
    std::ranges::for_each(shapes, change);
    body.setShapes(std::move(shapes));
}

} // namespace

void Body::Free::operator()(cpBody* body) const {
    cpBodyFree(body);
}

void Body::Free::operator()(cpShape* shape) const {
    cpShapeFree(shape);
}

// The mass and moment of 1 are placeholders that setShapes() replaces through updateMass(). A
// static body keeps the library's infinite mass.
Body::Body(BodyType type, std::vector<Shape> shapes)
    : _type(type), _native(type == BodyType::Dynamic ? cpBodyNew(1, 1) : cpBodyNewStatic()) {
    cpBodySetUserData(_native.get(), this);
    setShapes(std::move(shapes));
}

// Members go in reverse order of declaration, so the native shapes are freed before the native
// body they refer to.
Body::~Body() = default;

// The angle is set before the position, and the velocities come last. The twin's mass is not
// copied but follows from its shapes and its rotation lock.
std::shared_ptr<Body> Body::copy() const {
    auto twin = std::make_shared<Body>(_type, _shapes);
    twin->tags = tags;
    twin->userData = userData;
    twin->setAllowRotation(_allowRotation);
    twin->setRotation(rotation());
    twin->setPosition(position());
    twin->setVelocity(velocity());
    twin->setAngularVelocity(angularVelocity());
    return twin;
}

void Body::leaveSpace() {
    if (_space != nullptr) {
        _space->remove(*this);
    }
}

void Body::setShapes(std::vector<Shape> shapes) {
    // Written as a negation so that an area that is not a number is dropped as well as zero.
    std::erase_if(shapes, [](const Shape& shape) { return !(shape.region().area > 0); });
    // The native shapes must go before the list is replaced, since their user data points into it.
    // The mass comes before attaching, so that the new native shapes meet a body with its final
    // centre.
    detachShapes();
    _shapes = std::move(shapes);
    updateMass();
    attachShapes();
}

void Body::addShapes(const std::vector<Shape>& shapes) {
    std::vector<Shape> all = _shapes;
    all.insert(all.end(), shapes.begin(), shapes.end());
    setShapes(std::move(all));
}

// A dynamic body left without shapes counts as a unit mass at its origin until it is given others.
std::vector<Shape> Body::takeShapes() {
    std::vector<Shape> taken = _shapes;
    setShapes({});
    return taken;
}

void Body::translateShapes(Point offset) {
    changeShapes(*this, [offset](Shape& shape) { shape.translate(offset); });
}

void Body::scaleShapes(double factor) {
    changeShapes(*this, [factor](Shape& shape) { shape.scale(factor); });
}

void Body::setShapeMaterials(const Material& material) {
    changeShapes(*this, [&material](Shape& shape) { shape.material = material; });
}

void Body::setShapeFilters(const InteractionFilter& filter) {
    changeShapes(*this, [&filter](Shape& shape) { shape.filter = filter; });
}

double Body::mass() const {
    return cpBodyGetMass(_native.get());
}

double Body::inertia() const {
    return cpBodyGetMoment(_native.get());
}

Point Body::localCentreOfMass() const {
    return toPoint(cpBodyGetCenterOfGravity(_native.get()));
}

Point Body::position() const {
    return toPoint(cpBodyGetPosition(_native.get()));
}

// A space does not refresh the boxes of static shapes when it steps, and queries between steps
// would find any moved shape at its old place, hence the reindexing.
void Body::setPosition(Point position) {
    cpBodySetPosition(_native.get(), toVect(position));
    if (_space != nullptr) {
        cpSpaceReindexShapesForBody(cpBodyGetSpace(_native.get()), _native.get());
    }
}

double Body::rotation() const {
    return cpBodyGetAngle(_native.get());
}

void Body::setRotation(double rotation) {
    // The library turns a body about its centre of mass, which would move the origin.
    const Point origin = position();
    cpBodySetAngle(_native.get(), rotation);
    // This also reindexes the turned shapes when the body is in a space.
    setPosition(origin);
}

// The first two numbers are where the local x axis points, the next two are that axis turned by a
// quarter, and the last two are the origin.
Matrix Body::transform() const {
    const cpVect axis = cpBodyGetRotation(_native.get());
    const Point origin = position();
    return {axis.x, axis.y, -axis.y, axis.x, origin.x, origin.y};
}

Point Body::localToWorld(Point local) const {
    return toPoint(cpBodyLocalToWorld(_native.get(), toVect(local)));
}

Point Body::worldToLocal(Point world) const {
    return toPoint(cpBodyWorldToLocal(_native.get(), toVect(world)));
}

// This is the velocity of the centre of mass. While the body spins, the origin moves differently
// if it lies elsewhere; velocityAt() tells by how much.
Point Body::velocity() const {
    return toPoint(cpBodyGetVelocity(_native.get()));
}

void Body::setVelocity(Point velocity) {
    if (isDynamic()) {
        cpBodySetVelocity(_native.get(), toVect(velocity));
    }
}

Point Body::velocityAt(Point world) const {
    return toPoint(cpBodyGetVelocityAtWorldPoint(_native.get(), toVect(world)));
}

double Body::angularVelocity() const {
    return cpBodyGetAngularVelocity(_native.get());
}

void Body::setAngularVelocity(double angularVelocity) {
    if (isDynamic()) {
        cpBodySetAngularVelocity(_native.get(), angularVelocity);
    }
}

void Body::setAllowRotation(bool allow) {
    _allowRotation = allow;
    updateMass();
}

// An impulse off the centre of mass turns the body too. A static body has zero inverse mass and
// inertia, so it stays still.
void Body::applyImpulse(Point impulse, Point world) {
    cpBodyApplyImpulseAtWorldPoint(_native.get(), toVect(impulse), toVect(world));
}

// Only adds to the sums and leaves the velocity alone. The lever is taken from the centre of mass
// as it is now: an impulse of (0, 3) applied 2 to its right adds 2 * 3 = 6 to the turn.
void Body::applyGradualImpulse(Point impulse, Point world) {
    _gradualImpulse += impulse;
    _gradualAngularImpulse += (world - worldCentreOfMass()).cross(impulse);
}

void Body::updateMass() {
    if (!isDynamic()) {
        return;
    }
    double total = 0;
    Point moment;
    for (const Shape& shape : _shapes) {
        total += massOf(shape);
        // Centroids are weighted by mass: masses 1 at (0, 0) and 3 at (4, 0) give 12 / 4, a centre
        // at (3, 0).
        moment += shape.region().centroid * massOf(shape);
    }
    // Without any mass the solver would divide by zero, so such a body counts as a unit mass at its origin.
    const bool hasMass = total > 0;
    const Point centre = hasMass ? moment / total : Point{};
    double turningMass = hasMass ? 0 : 1;
    _reach = 0;
    // Needs a second pass, because inertia and reach are measured from the centre that the first
    // one found.
    for (const Shape& shape : _shapes) {
        turningMass += inertiaAbout(shape, centre);
        _reach = std::max(_reach, reachFrom(shape, centre));
    }

    // Read before the centre of mass changes and set again afterwards, since the library stores
    // the centre's place and the origin would otherwise shift. Neither origin nor angle changes,
    // so nothing is reindexed here.
    const Point origin = position();
    cpBodySetMass(_native.get(), hasMass ? total : 1);
    // An infinite moment has an inverse of zero, so no impulse can turn the body.
    cpBodySetMoment(_native.get(), _allowRotation ? turningMass : INFINITY);
    cpBodySetCenterOfGravity(_native.get(), toVect(centre));
    cpBodySetPosition(_native.get(), toVect(origin));
}

void Body::attachShapes() {
    cpSpace* const world = cpBodyGetSpace(_native.get());
    if (world == nullptr) {
        return;
    }
    for (Shape& shape : _shapes) {
        cpShape* const native = _nativeShapes.emplace_back(newNativeShape(_native.get(), shape)).get();
        // The tracker gets from a native shape back to its `Shape` through this pointer, which
        // holds only until `_shapes` is replaced.
        cpShapeSetUserData(native, &shape);
        cpShapeSetFilter(native, broadFilterOf(shape));
        cpSpaceAddShape(world, native);
    }
}

void Body::detachShapes() {
    for (const auto& native : _nativeShapes) {
        // Each shape has to leave the space before clear() frees it, or the space would keep a
        // dangling pointer.
        cpSpaceRemoveShape(cpShapeGetSpace(native.get()), native.get());
    }
    _nativeShapes.clear();
}

} // namespace platform::physics
