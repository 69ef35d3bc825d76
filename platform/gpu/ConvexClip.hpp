#pragma once

#include <span>
#include <tuple>

namespace platform::gpu {

/// Cuts a convex polygon, its corners in order around it, at the line where the coordinate `axis` is `edge`, and keeps
/// what lies below the line if `keepsBelow`, else what lies above. `keep` takes the corners that remain, in order, and
/// `between(from, to, share)` gives the corner that lies a share of the way along an edge.
///
/// A crossing is reckoned from the same end of its edge whichever way round the polygon runs, and put exactly on the
/// line, so that the pieces of one polygon cut by one line meet without a crack.
template <typename Corner, typename Number, typename Between, typename Keep>
void clipAt(std::span<const Corner> polygon, Number Corner::*axis, Number edge, bool keepsBelow, Between between,
            Keep keep) {
    const auto keeps = [&](const Corner& corner) { return keepsBelow ? corner.*axis <= edge : corner.*axis >= edge; };
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner& corner = polygon[index];
        const Corner& next = polygon[(index + 1) % polygon.size()];
        if (keeps(corner)) {
            keep(corner);
        }
        if (keeps(corner) != keeps(next)) {
            const bool forwards = std::tie(corner.x, corner.y) < std::tie(next.x, next.y);
            const Corner& from = forwards ? corner : next;
            const Corner& to = forwards ? next : corner;
            Corner crossing = between(from, to, (edge - from.*axis) / (to.*axis - from.*axis));
            crossing.*axis = edge;
            keep(crossing);
        }
    }
}

} // namespace platform::gpu
