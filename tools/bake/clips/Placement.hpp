#pragma once

#include "tools/bake/clips/Track.hpp"

namespace bake {

/// Where a group stands on each frame of its timeline, how opaque it is and whether it is there at all.
class Placement {
public:
    /// These two are always there and opaque.
    Placement() = default;
    explicit Placement(const platform::Matrix& fixed) : _fixed(fixed) {}
    Placement(const Element& group, int frames);

    /// Present on these frames only.
    void limitTo(const std::vector<int>& present, int frames);

    [[nodiscard]] bool isPresent(int frame) const { return _present.empty() || _present[frame - 1]; }
    [[nodiscard]] platform::Matrix matrix(int frame) const;
    /// A fade takes one of a few steps, since each is another image.
    [[nodiscard]] double alpha(int frame) const;

    [[nodiscard]] bool fades() const { return !_alpha.isConstant(); }
    /// The same on every frame.
    [[nodiscard]] bool isStill() const;
    /// On some frame, turned or skewed.
    [[nodiscard]] bool turns() const { return _rotation.peak() != 0 || _skew.peak() != 0; }

    /// The texels per unit that its content needs along each axis, given what the group's own parent needs.
    [[nodiscard]] platform::Point density(platform::Point outer) const;
    /// The same for content that is drawn already turned, scaled and skewed, in the parent's units.
    [[nodiscard]] platform::Point densityInParent(platform::Point outer) const;

private:
    /// What the parent needs, the same along both axes if this group turns or skews.
    [[nodiscard]] platform::Point evenedIfTurned(platform::Point outer) const;

    platform::Matrix _fixed;
    Track _x;
    Track _y;
    Track _rotation;
    Track _skew;
    Track _scale = 1;
    Track _scaleX = 1;
    Track _scaleY = 1;
    Track _alpha = 1;
    double _fadeSteps = 1;
    platform::Point _pivot;
    platform::Point _quality{1, 1};
    std::vector<bool> _present;
};

} // namespace bake
