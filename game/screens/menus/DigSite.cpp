/*
 * Passes each piece between three states: loose, held and placed. `pickUp` moves one from `_loose`
 * to `_held`, and `letGo` empties the hand for `place` or `sendBack`. Loose pieces stand in the
 * same order in the vector and in the layer, because both take a returning piece at the end.
 * Pieces are black silhouettes until they are placed.
 */
#include "game/screens/menus/DigSite.hpp"

#include "game/game/data/PartPictures.hpp"
#include "game/screens/menus/MegaDigRules.hpp"
#include "platform/gpu/Filters.hpp"
#include "platform/gpu/Image.hpp"

#include <algorithm>
#include <utility>

namespace com::marrowjet::haf {
namespace {

constexpr std::uint32_t SILHOUETTE = 0x000000;
constexpr std::uint32_t GLOW_COLOUR = 0xFFF498;
constexpr double GLOW_STRENGTH = 4;

/// A held piece stays below the plate.
constexpr double HIGHEST_Y = -370;
constexpr Seconds RETURN_TIME{0.2};

constexpr double JIGGLE_DISTANCE = 3;
constexpr double JIGGLE_ANGLE = 0.05;

double upTo(double amount) {
    return Random::between(-amount, amount);
}

} // namespace

DigSite::DigSite(PartList pieces) {
    while (!pieces.empty()) {
        // The draw is what shuffles: places are handed out in order, by the number of pieces
        // already laid. The piece is copied out before `erase`, which invalidates the iterator.
        const auto chosen = pieces.begin() + Random::below(static_cast<int>(pieces.size()));
        const Piece piece{*chosen, makePartImage((*chosen)->boneID), loosePlace(static_cast<int>(_loose.size())), {}};
        pieces.erase(chosen);

        piece.image->centrePivot();
        piece.image->setPosition(piece.start);
        piece.image->setColour(SILHOUETTE);
        _looseLayer->addChild(piece.image);
        _loose.push_back(piece);
    }
}

void DigSite::pickUp(Point touch) {
    const auto piece = std::ranges::find_if(
        _loose, [touch](const Piece& each) { return isWithinReach(touch, each.image->position()); });
    if (_held || piece == _loose.end()) {
        return;
    }
    _held = *piece;
    _loose.erase(piece);

    // A piece may be caught on its way back; its tween would otherwise go on pulling it out of the
    // hand.
    _held->returning.stop();
    _held->image->setFilter(std::make_shared<gpu::GlowFilter>(GLOW_COLOUR, GLOW_STRENGTH));
    // Adding it again brings it above the other loose pieces.
    _looseLayer->addChild(_held->image);
    // Keeps the picture from jumping to the touch. A touch at (105, 60) on a piece at (100, 50)
    // gives a grip of (5, 10), so dragging to (200, 100) puts the piece at (195, 90).
    _grip = touch - heldPosition();
}

Point DigSite::heldPosition() const {
    return _held->image->position();
}

void DigSite::drag(Point touch) {
    const Point position = touch - _grip;
    // y grows downwards, so the larger value is the lower one: -400 becomes -370, while x stays
    // free.
    _held->image->setPosition(position.x, std::max(position.y, HIGHEST_Y));
}

void DigSite::place(Point position) {
    const Piece piece = letGo();
    piece.image->setPosition(position);
    piece.image->setColour(gpu::WHITE);
    _placedLayer->addChild(piece.image);
}

void DigSite::sendBack() {
    Piece& piece = _loose.emplace_back(letGo());
    // The tween is stored in the list's own element, where `jiggle` can see that it is playing and
    // `pickUp` can stop it.
    piece.returning =
        Tween(_lifetime).to(RETURN_TIME, Ease::QuadInOut,
                            {{piece.image->xProperty(), piece.start.x}, {piece.image->yProperty(), piece.start.y}});
}

DigSite::Piece DigSite::letGo() {
    // The glow goes first, while `_held` still leads to the image; the exchange then leaves the
    // hand empty.
    _held->image->setFilter(nullptr);
    return *std::exchange(_held, std::nullopt);
}

void DigSite::jiggle() {
    // Moves the pieces on every second call, starting with the first.
    _isJiggleFrame = !_isJiggleFrame;
    if (!_isJiggleFrame) {
        return;
    }
    for (const Piece& piece : _loose) {
        if (!piece.returning.isPlaying()) {
            // Measured from `start` and not from the present position, so a piece strays at most 3
            // units on either axis and does not drift.
            piece.image->setPosition(piece.start + Point{upTo(JIGGLE_DISTANCE), upTo(JIGGLE_DISTANCE)});
            piece.image->setRotation(upTo(JIGGLE_ANGLE));
        }
    }
}

void DigSite::fadeLoosePieces(Seconds time) {
    _looseLayer->setTouchable(false);
    // Fades the layer as a whole. Placed pieces lie in the other layer and stay visible, whereas a
    // held one is still in this layer and fades too.
    Tween(_lifetime).to(time, Ease::Linear, {{_looseLayer->alphaProperty(), 0}});
}

} // namespace com::marrowjet::haf
