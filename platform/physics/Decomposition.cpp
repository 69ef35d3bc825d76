// The library has a convex decomposition too, but it aborts on holes and crashes on spiky outlines.

#include "platform/physics/Tracing.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace platform::physics {

namespace {

constexpr double EPSILON = 1e-7;

/// Positive where a clockwise polygon is convex at `b`.
double turn(Point a, Point b, Point c) {
    return (b - a).cross(c - b);
}

/// Whether `point` lies inside the circle through the clockwise triangle `a`, `b`, `c`.
bool inCircumcircle(Point a, Point b, Point c, Point point) {
    a -= point;
    b -= point;
    c -= point;
    return a.lengthSquared() * b.cross(c) + b.lengthSquared() * c.cross(a) + c.lengthSquared() * a.cross(b) > EPSILON;
}

/// An outline cut into faces along diagonals.
class Mesh {
public:
    explicit Mesh(const Polygon& outline) : _corners(outline) {}

    void triangulate() {
        Ring ring(_corners.size());
        std::iota(ring.begin(), ring.end(), 0);
        while (ring.size() >= 3) {
            std::size_t turns = 0;
            for (; turns < ring.size() && !startsWithEar(ring); ++turns) {
                std::rotate(ring.begin(), ring.begin() + 1, ring.end());
            }
            if (turns < ring.size()) {
                addTriangle(ring[0], ring[1], ring[2]);
                ring.erase(ring.begin() + 1);
            } else {
                dropFlattestCorner(ring);
            }
        }
    }

    /// Flips diagonals until the triangles are Delaunay's, which are as far from slivers as can be.
    void refine() {
        bool flipped = true;
        for (std::size_t pass = 0; flipped && pass < _corners.size(); ++pass) {
            flipped = false;
            for (const Edge& diagonal : diagonals()) {
                flipped |= flipIfBetter(diagonal.first, diagonal.second);
            }
        }
    }

    /// Removes every diagonal that no corner needs, the longest first.
    void merge() {
        std::vector<Edge> edges = diagonals();
        std::ranges::stable_sort(edges, std::greater{}, [this](const Edge& edge) {
            return (_corners[edge.first] - _corners[edge.second]).length();
        });
        for (const auto& [a, b] : edges) {
            const Edge intoA{before(a, b), a};
            const Edge intoB{before(b, a), b};
            const Corner afterA = _next.at({b, a});
            const Corner afterB = _next.at({a, b});
            if (turnAt(intoA.first, a, afterA) >= 0 && turnAt(intoB.first, b, afterB) >= 0) {
                _next[intoA] = afterA;
                _next[intoB] = afterB;
                _next.erase({a, b});
                _next.erase({b, a});
            }
        }
    }

    [[nodiscard]] std::vector<Polygon> takeFaces() {
        std::vector<Polygon> faces;
        while (!_next.empty()) {
            Polygon& face = faces.emplace_back();
            Edge edge = _next.begin()->first;
            while (const auto link = _next.extract(edge)) {
                face.push_back(_corners[edge.first]);
                edge = {edge.second, link.mapped()};
            }
        }
        return faces;
    }

private:
    using Corner = std::size_t;
    using Edge = std::pair<Corner, Corner>;
    using Ring = std::vector<Corner>;

    [[nodiscard]] double turnAt(Corner a, Corner b, Corner c) const {
        return turn(_corners[a], _corners[b], _corners[c]);
    }

    /// Whether the first three corners make a triangle that holds none of the others.
    [[nodiscard]] bool startsWithEar(const Ring& ring) const {
        const auto isHeld = [&](Corner other) {
            return turnAt(ring[0], ring[1], other) >= 0 && turnAt(ring[1], ring[2], other) >= 0 &&
                   turnAt(ring[2], ring[0], other) >= 0;
        };
        return turnAt(ring[0], ring[1], ring[2]) > EPSILON && std::none_of(ring.begin() + 3, ring.end(), isHeld);
    }

    /// What is left has no ear, so it is flat or twisted: give up as little of it as possible.
    void dropFlattestCorner(Ring& ring) const {
        std::vector<double> bends;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Corner previous = ring[(i + ring.size() - 1) % ring.size()];
            bends.push_back(std::abs(turnAt(previous, ring[i], ring[(i + 1) % ring.size()])));
        }
        ring.erase(ring.begin() + (std::ranges::min_element(bends) - bends.begin()));
    }

    void addTriangle(Corner a, Corner b, Corner c) {
        _next[{a, b}] = c;
        _next[{b, c}] = a;
        _next[{c, a}] = b;
    }

    bool flipIfBetter(Corner a, Corner b) {
        const Corner c = _next.at({a, b});
        const Corner d = _next.at({b, a});
        const bool canFlip = turnAt(c, a, d) > EPSILON && turnAt(d, b, c) > EPSILON && !_next.contains({c, d}) &&
                             !_next.contains({d, c});
        if (!canFlip || !inCircumcircle(_corners[a], _corners[b], _corners[c], _corners[d])) {
            return false;
        }
        _next.erase({a, b});
        _next.erase({b, a});
        addTriangle(c, a, d);
        addTriangle(d, b, c);
        return true;
    }

    /// The edges that have a face on both sides, each once.
    [[nodiscard]] std::vector<Edge> diagonals() const {
        std::vector<Edge> edges;
        for (const auto& [edge, next] : _next) {
            if (edge.first < edge.second && _next.contains({edge.second, edge.first})) {
                edges.push_back(edge);
            }
        }
        return edges;
    }

    /// The corner that precedes `a` in the face that runs from `a` to `b`.
    [[nodiscard]] Corner before(Corner a, Corner b) const {
        Edge edge{a, b};
        while (edge.second != a) {
            edge = {edge.second, _next.at(edge)};
        }
        return edge.first;
    }

    const Polygon& _corners;
    std::map<Edge, Corner> _next; ///< For each edge of each face, the corner that follows it.
};

} // namespace

std::vector<Polygon> decomposeConvex(Polygon outline) {
    if (signedArea(outline) < 0) {
        std::ranges::reverse(outline);
    }
    Mesh mesh(outline);
    mesh.triangulate();
    mesh.refine();
    mesh.merge();
    std::vector<Polygon> pieces = mesh.takeFaces();
    std::erase_if(pieces, isDegenerate);
    return pieces;
}

} // namespace platform::physics
