/*
 * Turns the start of a collision into sounds and signals. Hits among eggs and dinosaurs share one
 * handler, which sounds both bodies and reports where they met; a dinosaur on a coin has its own.
 * The handlers keep a reference to `signals`, which must therefore outlive `owner`.
 */
#include "game/game/world/ContactEffects.hpp"

#include "game/audio/Sfx.hpp"
#include "game/game/physobj/CoinPhysObj.hpp"
#include "game/game/world/WorldLayout.hpp"
#include "game/game/world/WorldRules.hpp"

#include <numeric>

namespace com::marrowjet::haf {

using namespace world;

namespace {

constexpr int EGG_SOUNDS = 5;
constexpr int BONE_SOUNDS = 3;

void playHit(const physics::Body& body, double volume) {
    if (body.hasTag(TAG_EGG)) {
        playRandomSfx("egghit", EGG_SOUNDS, volume);
    } else {
        playRandomSfx("hitbone", BONE_SOUNDS, volume);
    }
}

// Needs at least one point, since the sum is divided by their number.
Point meanOf(const std::vector<Point>& points) {
    return std::accumulate(points.begin(), points.end(), Point{}) / static_cast<double>(points.size());
}

} // namespace

void listenToContacts(physics::Space& space, WorldSignals& signals, Lifetime& owner) {
    const auto onHit = [&space](physics::Tags first, physics::Tags second) -> auto& {
        return space.on(physics::InteractionPhase::Begin, physics::InteractionType::Collision, first, second);
    };
    const auto reportHit = [&signals](const physics::Interaction& hit) {
        playHit(hit.first, hitVolume(hit.contact));
        playHit(hit.second, hitVolume(hit.contact));
        signals.onCollide.dispatch(meanOf(hit.contact.points), hit.contact.normal);
    };
    // The two masks name each pairing once, so an egg on a dinosaur is not reported a second time
    // by the line below.
    onHit(TAG_EGG, TAG_EGG | TAG_DINOSAUR).add(owner, reportHit);
    onHit(TAG_DINOSAUR, TAG_DINOSAUR).add(owner, reportHit);

    onHit(TAG_DINOSAUR, TAG_COIN).add(owner, [&signals](const physics::Interaction& hit) {
        // A coin that is already collected can still be touched, but neither scores nor sounds
        // again.
        if (const auto coin = AbstractPhysObj::ownerOf<CoinPhysObj>(hit.second); coin && !coin->collected) {
            signals.onCoinScore.dispatch(*coin);
            playCoinCollect();
        }
    });
}

} // namespace com::marrowjet::haf
