#pragma once

#include "platform/gpu/Device.hpp"
#include "platform/gpu/PixelBox.hpp"

#include <optional>

namespace platform::gpu {

/// Sorts quads into few draw calls. A quad joins the first call that suits it and comes after all that it overlaps.
///
/// Software GL has a fast path for upright, untinted quads, but takes it only in those tiles of the target where
/// nothing else is waiting to be drawn. So the calls are grouped into passes, fast and slow by turns, and each pass is
/// sent off by itself; and a call holds tinted or untinted quads, not both.
class Batcher {
public:
    /// What the quads of one draw call share.
    struct State {
        Material material;
        PixelBox clip;

        bool operator==(const State&) const = default;
    };

    /// The kind of pass that a quad asks for.
    enum class Pass { Any, NotFirst, Fast, Slow };

    /// Unless `inPasses`, what the quads ask for is ignored.
    void begin(const Target& target, bool inPasses);
    /// From back to front. `bounds` must lie within the target, and `state` must last until `draw`.
    void add(const State& state, const Corners& corners, const PixelBox& bounds, Pass wanted);
    /// Whether such an untinted quad, added now, would join a call that has begun rather than begin one.
    [[nodiscard]] bool wouldJoin(const State& state, const PixelBox& bounds, Pass wanted) const;
    /// Returns the number of draw calls.
    int draw(Device& device);

private:
    /// A batch's place in the order of drawing.
    struct Turn {
        std::uint32_t pass = 0;
        std::uint32_t batch = 0;

        // The checker of this compiler version mistakes a defaulted comparison for a 0 that should be nullptr.
        auto operator<=>(const Turn&) const = default; // NOLINT(modernize-use-nullptr)
    };

    struct Batch {
        Turn turn;
        const State* state = nullptr;
        std::vector<Vertex> vertices;
        Tinting tinting;
    };

    static constexpr int GRID_SIDE = 64;

    [[nodiscard]] PixelBox cellsUnder(const PixelBox& bounds) const;
    [[nodiscard]] Turn lastTurnIn(const PixelBox& cells) const;
    /// The earliest place for a quad over those cells, in a pass that suits it.
    [[nodiscard]] Turn earliestFor(const PixelBox& cells, Pass wanted) const;
    /// The index of the first batch from `earliest` on that such a quad may join.
    [[nodiscard]] std::optional<std::uint32_t> openBatchFrom(Turn earliest, const State& state, bool tinted) const;
    [[nodiscard]] Batch& firstBatchFrom(Turn earliest, const State& state, bool tinted);

    Target _target;
    bool _inPasses = false;
    std::array<std::array<Turn, GRID_SIDE>, GRID_SIDE> _lastTurns; ///< Of what is drawn in each cell of the target.
    std::vector<Batch> _batches; ///< Those after the ones in use are kept for their memory.
    std::uint32_t _batchesInUse = 0;
    std::uint32_t _lastPass = 0;
};

} // namespace platform::gpu
