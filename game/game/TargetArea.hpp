#pragma once

#include "game/game/zones/ZoneRules.hpp"
#include "platform/gpu/Sprite.hpp"

namespace platform::physics {
class Body;
}

namespace com::pellbrook::flan {
class FlAnPlayer;
}

namespace com::marrowjet::haf {

class AbstractPhysObj;
class BallPhysObj;
class CoinPhysObj;
class DinoPhysObj;
class GamePhysics;

/// A circle or band on the field that scores or destroys what rests in it. Its position is the zone's centre.
class TargetArea : public gpu::Sprite {
public:
    explicit TargetArea(bool good);
    ~TargetArea() override;

    [[nodiscard]] bool isGood() const { return _isGood; }
    void setIsGood(bool good);
    /// A circle's radius, or a band's full height.
    [[nodiscard]] double size() const { return _size; }
    void setSize(double size);
    [[nodiscard]] bool isRect() const { return _isRect; }
    void setIsRect(bool rect);
    /// A disabled zone is invisible, holds nothing and has no effect.
    [[nodiscard]] bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    [[nodiscard]] ZoneShape shape() const { return {position(), _size, _isRect}; }

    /// Once a frame.
    void update();

    /// False while this zone is disabled; the other zone's state does not count.
    [[nodiscard]] bool overlapsTarget(const TargetArea& target) const;

    /// The bodies with any shape in the zone, walls included.
    [[nodiscard]] std::vector<std::shared_ptr<physics::Body>> getBodiesIn(const GamePhysics& world) const;

    /// Whether a circle of `radius` around the body's origin reaches the zone; with `world`, also one of its shapes.
    [[nodiscard]] bool isIn(const physics::Body& body, double radius = 100, const GamePhysics* world = nullptr) const;

    /// Plays the spawn animation, then idles.
    void reset();

    /// Counts and reports what lies in the zone. The bad zone first takes each body out of the world, and keeps the
    /// object alive while it swallows the picture, so that listeners may let go of it.
    void effect(const GamePhysics& world);

    /// Of the last effect.
    int coinsAffected = 0;
    int ballsAffected = 0;
    int dinosAffected = 0;

    Signal<CoinPhysObj&> onCoinScored;
    Signal<BallPhysObj&> onBallScored;
    Signal<DinoPhysObj&> onDinoScored;
    Signal<CoinPhysObj&> onCoinDestroyed;
    Signal<BallPhysObj&> onBallDestroyed;
    Signal<DinoPhysObj&> onDinoDestroyed;

private:
    enum class Animation { Idle = 1, Effect = 2, Spawn = 3 };

    /// The band that a rectangular zone covers, across the whole field.
    [[nodiscard]] Rect band() const;
    void redraw();
    void play(Animation animation);
    void swallow(const std::shared_ptr<AbstractPhysObj>& object);
    void report(AbstractPhysObj& object);

    bool _isGood;
    double _size = ZoneShape{}.size;
    bool _isRect = false;
    bool _enabled = true;
    std::unique_ptr<flan::FlAnPlayer> _spot;
    std::vector<std::shared_ptr<AbstractPhysObj>> _swallowed; ///< Until the next effect.
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
