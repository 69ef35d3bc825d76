#pragma once

#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

struct BoneData;
class CoinPhysObj;

/// What `GamePhysics` tells the level. Listeners may add and remove play objects.
struct WorldSignals {
    /// Each step while the held bone overlaps the dinosaur: whether it would count.
    Signal<bool> onBoneValid;
    /// A bone was screwed on: its slot, 1 to 4.
    Signal<int> onConstruction;
    /// A loose bone was picked up (true) or went back to its spot (false). One that is held when the dinosaur
    /// crosses the line goes back just before `onDinoThrown`.
    Signal<const BoneData&, bool> onBonePickUpDown;
    /// The dinosaur was picked up (true), or has begun to return home unthrown (false).
    Signal<bool> onDinoPickUpDown;
    /// The player seems not to know what to drag where.
    Signal<> onShowDragArrows;
    Signal<> onDinoThrown;
    /// Eggs or dinosaurs hit each other: the place and the normal.
    Signal<Point, Point> onCollide;
    /// A dinosaur touched a coin that has not been collected.
    Signal<CoinPhysObj&> onCoinScore;
    /// These two come every frame for which they hold, from the throw until `reset`.
    Signal<> onNearlyFinish;
    Signal<> onFinish;
};

} // namespace com::marrowjet::haf
