/*
 * Stateless helpers for the band's wrapping, the choice of a slot and the progress figures.
 */
#include "game/screens/menus/museum/MuseumRules.hpp"

#include "game/overlays/DinoCompleteOverlay.hpp"
#include "game/screens/menus/DigOutcome.hpp"

#include <cmath>

namespace com::marrowjet::haf {

double wrapIntoReach(double screenX, double period) {
    const double excess = std::abs(screenX) - WRAP_REACH;
    // At 4500 with a period of 2000 the excess is 2500, so two periods go and 500 remains; exactly
    // 2000 stays put.
    return excess > 0 ? screenX - std::copysign(std::ceil(excess / period) * period, screenX) : screenX;
}

std::optional<std::size_t> getDropID(Point centre, std::span<const Point> slots, double limit) {
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (const double distance = (slots[i] - centre).length(); distance < limit) {
            nearest = i;
            // The limit shrinks to the best distance so far, so an equally near later slot does
            // not replace it.
            limit = distance;
        }
    }
    return nearest;
}

int wholePercent(int numUnlocked, int numTotal) {
    // Multiplying first keeps the fraction from being lost too early: 7 of 40 gives 700 / 40,
    // which is 17.
    return 100 * numUnlocked / numTotal;
}

std::optional<int> highestMilestone(int percent) {
    std::vector<int> codes = milestonesPassed(0, percent, 100);
    // The hidden set's code is no percentage milestone and must not end up as the last entry.
    std::erase(codes, DinoCompleteOverlay::CODE_HIDDEN_SET);
    return codes.empty() ? std::nullopt : std::optional(codes.back());
}

} // namespace com::marrowjet::haf
