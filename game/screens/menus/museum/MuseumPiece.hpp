#pragma once

#include "game/game/data/BoneData.hpp"
#include "platform/gpu/Image.hpp"

namespace com::marrowjet::haf {

/// The picture of a found piece, which is at any time in its case, in the player's hand or in a slot.
struct MuseumPiece {
    const BoneData* data = nullptr;
    std::shared_ptr<gpu::Image> image;
    /// Its faint copy in the case, which shows only while the piece is away.
    std::shared_ptr<gpu::Image> ghost;
    /// Its place in its case, in the band's coordinates.
    Point home;
    /// Its index among the band's children while all pieces are at home.
    std::size_t depth = 0;
    /// The way home, if it is on it.
    Tween flight;
};

} // namespace com::marrowjet::haf
