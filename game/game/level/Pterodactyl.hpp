#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/game/physobj/BallPhysObj.hpp"
#include "platform/gpu/Sprite.hpp"

namespace com::marrowjet::haf {

/// Drops new eggs on the field at the end of a round, and brings the next round's pieces to the bench.
class Pterodactyl {
public:
    /// What happens as it crosses the bench from right to left.
    struct BenchStops {
        Callback overRightSlots;
        Callback overHome;
        Callback overLeftSlots;
        Callback gone;
    };

    /// It flies on top of all that `sky` holds.
    explicit Pterodactyl(gpu::Sprite& sky);

    /// Once a frame.
    void update() { _player.render(); }

    /// Hides the eggs, and drops each in as it passes over it.
    void dropEggs(const std::vector<std::shared_ptr<BallPhysObj>>& eggs);
    /// Any eggs that it still carries are dropped first.
    void restockBench(BenchStops stops);

    [[nodiscard]] const gpu::DisplayObject& picture() const { return *_player.graphic; }

private:
    void takeOff(Point from, bool leftwards);
    void addLeg(Point to, Seconds time);
    void dropEgg(std::size_t index);

    gpu::Sprite& _sky;
    flan::FlAnPlayer _player;
    std::vector<std::weak_ptr<BallPhysObj>> _carried;
    Tween _flight;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
