#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/Prelude.hpp"
#include "platform/gpu/Sprite.hpp"

#include <span>

namespace com::marrowjet::haf {

class MuseumBand;
struct MuseumPiece;

/// The three head slots and four bone slots under the museum's band: the pieces that are taken into play.
class LoadoutSlots {
public:
    /// Takes the saved loadout out of the band. The museum screen's atlas must be loaded.
    explicit LoadoutSlots(MuseumBand& band);

    /// The clip of the slots' highlights, which the screen reads ahead.
    static constexpr const char* HIGHLIGHTS_CLIP = "museumTargets";

    /// The pieces in the slots, in screen coordinates.
    const std::shared_ptr<gpu::Sprite> selections = std::make_shared<gpu::Sprite>();
    [[nodiscard]] std::shared_ptr<gpu::DisplayObject> highlights() const { return _flAnPlayerHighlight.graphic; }

    /// Marks the slots that would take the held piece and those that would not; with null, none.
    void highlightFor(const MuseumPiece* held);

    /// Puts a piece that has been let go into the slot of its kind that it is over, sends that slot's piece home, and
    /// saves the loadout. False, and nothing changes, when it is over no such slot.
    bool take(MuseumPiece& piece);

private:
    /// The slots for one kind of piece.
    struct Rack {
        bool isForHeads;
        std::span<const Point> targets;
        std::span<const char* const> highlights;
        /// The bone ids in `GameData`.
        std::span<int> loadout;
    };

    [[nodiscard]] static Rack rack(bool isForHeads);
    void place(MuseumPiece& piece, Point target) const;

    MuseumBand& _band;
    flan::FlAnPlayer _flAnPlayerHighlight;
};

} // namespace com::marrowjet::haf
