/*
 * Keeps the pieces in play at fixed screen positions under the band. The loadout itself lives in
 * GameData and is edited there in place through the racks, so the picture in a slot and the id
 * behind it have to change together, as they do when a piece is taken.
 */
#include "game/screens/menus/museum/LoadoutSlots.hpp"

#include "framework/flan/export/FlAnFormatter.hpp"
#include "game/game/data/GameData.hpp"
#include "game/screens/menus/museum/MuseumBand.hpp"
#include "game/screens/menus/museum/MuseumRules.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

constexpr std::array BONE_TARGETS{Point{-275, 250}, Point{275, 250}, Point{-275, 400}, Point{275, 400}};
constexpr std::array HEAD_TARGETS{Point{-100, 250}, Point{100, 250}, Point{0, 400}};
// Bone slots on one side lie 150 apart, so their reaches overlap and the nearer slot wins.
constexpr double DROP_LIMIT = 100;

constexpr std::array BONE_HIGHLIGHTS{"targetBone1", "targetBone2", "targetBone3", "targetBone4"};
constexpr std::array HEAD_HIGHLIGHTS{"targetHead1", "targetHead2", "targetHead3"};
constexpr int ACCEPTS_FRAME = 1;
constexpr int REFUSES_FRAME = 2;

} // namespace

LoadoutSlots::LoadoutSlots(MuseumBand& band)
    : _band(band), _flAnPlayerHighlight(flan::clipAssetId(HIGHLIGHTS_CLIP), "museumScreen", "trg") {
    for (const Rack& slots : {rack(false), rack(true)}) {
        for (std::size_t i = 0; i < slots.targets.size(); ++i) {
            // An id without a found piece leaves its slot empty.
            if (MuseumPiece* const piece = band.piece(slots.loadout[i])) {
                place(*piece, slots.targets[i]);
            }
        }
    }
    highlightFor(nullptr);
}

LoadoutSlots::Rack LoadoutSlots::rack(bool isForHeads) {
    return isForHeads ? Rack{true, HEAD_TARGETS, HEAD_HIGHLIGHTS, GameData::heads}
                      : Rack{false, BONE_TARGETS, BONE_HIGHLIGHTS, GameData::bones};
}

void LoadoutSlots::highlightFor(const MuseumPiece* held) {
    for (const Rack& slots : {rack(false), rack(true)}) {
        const bool accepts = held && held->data->isHead == slots.isForHeads;
        for (const char* path : slots.highlights) {
            _flAnPlayerHighlight.setVisible(held != nullptr, path);
            _flAnPlayerHighlight.gotoAndStop(accepts ? ACCEPTS_FRAME : REFUSES_FRAME, path);
        }
    }
    _flAnPlayerHighlight.render();
}

bool LoadoutSlots::take(MuseumPiece& piece) {
    const Rack slots = rack(piece.data->isHead);
    // A dropped piece lies in the drag container, which shares the band's x: with the band at
    // -500, a centre at 600 is at 100 on screen.
    const Point centre = piece.image->bounds().centre() + Point{_band.x(), 0};
    const auto slot = getDropID(centre, slots.targets, DROP_LIMIT);
    if (!slot) {
        return false;
    }
    // The exchange writes the new id straight into GameData and yields the old one, for which
    // there is no piece if the slot was empty.
    if (MuseumPiece* const occupant = _band.piece(std::exchange(slots.loadout[*slot], piece.data->boneID))) {
        _band.returnBoneToStart(*occupant);
    }
    place(piece, slots.targets[*slot]);
    GameData::save();
    return true;
}

void LoadoutSlots::place(MuseumPiece& piece, Point target) const {
    gpu::Image& image = *piece.image;
    // The image is placed by its corner: 80 by 60 units in size and centred on (100, 250), it goes
    // to (60, 220).
    image.setPosition(target - Point{image.width(), image.height()} / 2);
    selections->addChild(piece.image);
}

} // namespace com::marrowjet::haf
