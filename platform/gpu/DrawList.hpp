#pragma once

#include "platform/gpu/Batcher.hpp"
#include "platform/gpu/Cover.hpp"

namespace platform::gpu {

/// The quads that wait to be drawn on one target. The picture is the one that drawing them in order would give, but
/// what opaque quads hide is left out. A frame that is like the last allocates nothing.
class DrawList {
public:
    using State = Batcher::State;

    /// A quad whose corners are those of `box`. It hides what lies behind `opaque`, a part of that.
    void addUpright(const State& state, const Corners& corners, const PixelBox& box, const PixelBox& opaque);
    /// A quad of any shape that touches no pixel outside `bounds`.
    void addTurned(const State& state, const Corners& corners, const PixelBox& bounds);
    /// An upright quad of one colour, which `textured`, untinted, would show as well. A small one is drawn from its
    /// texels where they can join a draw call that has begun and the colour cannot.
    void addFlat(const State& flat, const Corners& corners, const State& textured, const Corners& texturedCorners,
                 const PixelBox& box, const PixelBox& opaque);

    /// Draws the quads and forgets them. Returns the number of draw calls.
    int draw(Device& device, const Target& target);
    void clear();

private:
    static constexpr std::size_t NO_STATE = SIZE_MAX;

    struct Quad {
        Corners corners;
        PixelBox box;
        PixelBox opaque;
        std::size_t state;
        bool isUpright;
        /// Of the same picture drawn from its texels, for a flat one.
        std::size_t texturedState = NO_STATE;
        Corners texturedCorners{};
    };

    /// A quad, or as much of an upright one as can be seen in one box.
    struct Part {
        const Quad* quad;
        PixelBox box;
    };

    [[nodiscard]] std::size_t indexOf(const State& state);
    /// Adds the parts of an upright quad where its picture may show, unless they would be too many. False if not.
    bool addShownParts(const State& state, const Corners& corners, const PixelBox& box, const PixelBox& opaque);
    void findVisibleParts();
    void batchVisibleParts(const Target& target, bool inPasses);

    std::vector<State> _states;
    std::vector<Quad> _quads;
    std::vector<Part> _visible;        ///< From front to back.
    std::vector<double> _plainShares;  ///< For each state, how much of the target its upright, untinted quads fill.
    std::vector<PixelBox> _shownParts; ///< Of the quad being added.
    Cover _cover;
    Batcher _batcher;
};

} // namespace platform::gpu
