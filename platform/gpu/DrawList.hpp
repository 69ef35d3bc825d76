#pragma once

#include "platform/gpu/Batcher.hpp"
#include "platform/gpu/Cover.hpp"

namespace platform::gpu {

/// A quad as it was added to a `DrawList`, so that two frames can be told apart.
struct RecordedQuad {
    Batcher::State state;
    std::uint64_t texels; ///< The version of the surface's texels.
    Corners corners;
    PixelBox box;
    PixelBox opaque;
    bool isUpright;
    std::optional<Batcher::State> textured;
    Corners texturedCorners;

    bool operator==(const RecordedQuad&) const = default;
};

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

    [[nodiscard]] std::size_t size() const { return _quads.size(); }
    /// Moves the quads from the `first` on out of the list, and into `into`.
    void takeFrom(std::size_t first, std::vector<RecordedQuad>& into);
    /// Hides what lies behind `opaque`, where the quad added next is opaque, and draws nothing.
    void addHider(const PixelBox& opaque);
    /// Adds a quad that was taken out, moved by whole pixels and cut to `clip`.
    void addRecorded(const RecordedQuad& quad, int moveX, int moveY, const PixelBox& clip);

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
