#pragma once

#include "platform/core/Lifetime.hpp"

#include <functional>
#include <vector>

namespace platform {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, BounceIn, BounceOut, BounceInOut };

/// Progress along an easing curve; both run from 0 to 1.
[[nodiscard]] double ease(Ease curve, double time);

/// A number that a tween can move: a plain variable, or anything with a getter and a setter.
struct Property {
    Property(double& variable);
    Property(std::function<double()> getter, std::function<void(double)> setter);

    std::function<double()> get;
    std::function<void(double)> set;
};

/// A sequence of moves, waits and calls on the game clock. It plays from the moment it is made, until it is
/// complete, is stopped or its owner's Lifetime ends; the object is only a handle, and need not be kept.
///
///     _slide.stop();
///     _slide = Tween(_lifetime)
///                  .to(Seconds{0.3}, Ease::QuadOut, {{banner->yProperty(), 0}, {_zoom, 1.5}})
///                  .wait(Seconds{2})
///                  .onComplete([this] { hideBanner(); });
class Tween {
public:
    struct Goal {
        Property property;
        double value;
    };

    /// A handle to no tween.
    Tween() = default;
    explicit Tween(Lifetime& owner);

    /// Moves the properties together, from the values they have when this step begins.
    Tween& to(Seconds time, Ease curve, std::vector<Goal> goals);
    Tween& wait(Seconds time);
    Tween& call(Callback callback);

    /// Called each time that properties have been moved.
    Tween& onUpdate(Callback callback);
    /// Called after the last step; not when the tween is stopped.
    Tween& onComplete(Callback callback);

    /// Leaves the properties where they are.
    void stop() const;
    [[nodiscard]] bool isPlaying() const;

    struct State;

private:
    friend class Ticker;
    static void advanceAll();

    std::weak_ptr<State> _state;
};

} // namespace platform
