#pragma once

#include "framework/screens/AbstractTransition.hpp"
#include "game/Prelude.hpp"
#include "platform/core/Tween.hpp"

namespace platform::gpu {
class Canvas;
}

namespace com::marrowjet::haf {

/// The old screen shrinks away inside a bone, a shovel or an egg, and the new one grows out of it.
class BoneTransition : public screens::AbstractTransition {
public:
    /// Either half may be left out.
    explicit BoneTransition(bool showOut = true, bool showIn = true) : _showOut(showOut), _showIn(showIn) {}

    void play(std::shared_ptr<screens::AbstractScreen> fromScreen,
              std::shared_ptr<screens::AbstractScreen> toScreen) override;

protected:
    void continueTransition() override;
    void finishTransition() override;

private:
    /// Shows the screen through the shape while that goes from one scale to the other.
    void zoom(screens::AbstractScreen& screen, double from, double to, Ease curve, Callback then);

    bool _showOut;
    bool _showIn;
    std::shared_ptr<gpu::Canvas> _shape;
    Tween _tween;
};

} // namespace com::marrowjet::haf
