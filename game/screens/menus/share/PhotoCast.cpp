/*
 * Keeps three dinosaur batches and a clip's speech bubble posed over a photo, and turns touches
 * into moves and taps. A scatter draws a layout for each slot and places everything. After that, a
 * touch that begins looks for the nearest piece and stores it as the hold, which later moves and
 * the end of the touch work on. The bubble belongs to the clip and is moved by a transform, so its
 * position is remembered here, while each batch carries its own.
 */
#include "game/screens/menus/share/PhotoCast.hpp"

#include "framework/maths/RectangleZone.hpp"
#include "game/game/data/GameData.hpp"
#include "platform/gpu/Touch.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr const char* BUBBLE = "speechBubble";
constexpr const char* DRAG_MARK = "dragClip";
constexpr const char* CYCLE_MARK = "dragClip.cycle";
/// The mark is placed at this scale, and a transform acts in its own space.
constexpr double DRAG_MARK_SCALE = 1.184;

// Covers x from -200 to 200 and y from -500 to -100, which lies inside both limits below, so
// scattered places need no clamping.
constexpr Rect SCATTER_AREA{-200, -500, 400, 400};
constexpr double SCATTER_SPACING = 200;
constexpr Rect CREATURE_LIMITS = Rect::fromEdges(-300, -582, 300, 18);
constexpr Rect BUBBLE_LIMITS = Rect::fromEdges(-220, -532, 220, -32);

constexpr double REACH = 200;
/// A touch that moves no further than this is a tap.
constexpr double TAP_SLACK = 5;

// Moves a point outside the limits to their nearest edge: in the bubble's limits, (250, -600)
// becomes (220, -532).
Point keptWithin(const Rect& limits, Point point) {
    return {std::clamp(point.x, limits.x, limits.right()), std::clamp(point.y, limits.y, limits.bottom())};
}

int numLayouts(int slot) {
    return static_cast<int>(GameData::dinoLayouts(slot).size());
}

} // namespace

PhotoCast::PhotoCast(flan::FlAnPlayer& player, gpu::Sprite& photo) : _player(player), _photo(photo) {
    for (Creature& creature : _creatures) {
        creature.batch = photo.add<gpu::QuadBatch>();
    }
    _player.setVisible(false, DRAG_MARK);
    photo.onTouch.add(_lifetime, [this](const gpu::TouchEvent& event) { onTouchPicture(event); });
}

void PhotoCast::positionRandomly() {
    _player.gotoAndStopRandom(BUBBLE, true);
    const maths::RectangleZone photoZone(SCATTER_AREA.x, SCATTER_AREA.y, SCATTER_AREA.width, SCATTER_AREA.height);
    // One point more than there are slots: with three slots, points 0 to 2 go to the dinosaurs and
    // the last to the bubble.
    const auto points = photoZone.randomPoints(static_cast<int>(_creatures.size()) + 1, SCATTER_SPACING);
    for (int slot = 0; slot < std::ssize(_creatures); ++slot) {
        setDinoSlotID(slot, Random::below(numLayouts(slot)));
        _creatures.at(slot).batch->setPosition(points.at(slot).toPoint());
    }
    placeBubble(points.back().toPoint());
}

void PhotoCast::switchSpeechBubble() {
    // A tap may have hidden the bubble, so it is shown again before a saying is picked.
    _player.setVisible(true, BUBBLE);
    _player.gotoAndStopRandom(BUBBLE, true);
}

void PhotoCast::setDinoSlotID(int slot, int id) {
    // With no layouts the upper bound below would be -1, less than the lower one, which
    // `std::clamp` does not allow. The batch stays as it is.
    if (numLayouts(slot) == 0) {
        return;
    }
    Creature& creature = _creatures.at(slot);
    creature.layoutID = std::clamp(id, 0, numLayouts(slot) - 1);
    creature.batch->reset();
    GameData::dinoLayouts(slot)[creature.layoutID]->drawAsQuadBatch(true, DinoLayout::NO_LIMIT, DinoLayout::NO_LIMIT,
                                                                    creature.batch);
}

void PhotoCast::placeBubble(Point position) {
    // Kept because `holdNearest` measures the bubble's distance from it.
    _bubblePosition = position;
    _player.setTransform(Matrix::translation(position.x, position.y), BUBBLE);
}

void PhotoCast::onTouchPicture(const gpu::TouchEvent& event) {
    const gpu::Touch* const touch = event.touch();
    if (touch == nullptr) {
        return;
    }
    if (touch->phase == gpu::TouchPhase::Began) {
        // With nothing in reach the hold is empty, and the later phases of this touch do nothing.
        _hold = holdNearest(touch->location(_photo));
    } else if (_hold && touch->phase == gpu::TouchPhase::Moved) {
        drag(*_hold, touch->location(_photo));
    } else if (_hold && touch->phase == gpu::TouchPhase::Ended) {
        // A hold that was dragged ends without a tap, so letting go of a dinosaur does not mirror
        // it.
        if (!_hold->isDragging) {
            tap(*_hold);
        }
        _hold.reset();
        _player.setVisible(false, DRAG_MARK);
    }
}

// Compares squared distances, starting from a reach of 200. For a touch at (0, -300), a dinosaur
// at (60, -380) is 60² + 80² = 10000 away, under 40000, so it is held. A bubble at (0, -400) is
// just as far and does not replace it, as only a smaller distance wins.
std::optional<PhotoCast::Hold> PhotoCast::holdNearest(Point point) const {
    std::optional<Hold> nearest;
    const auto consider = [&](std::optional<int> slot, Point position) {
        const Point offset = position - point;
        if (offset.lengthSquared() < (nearest ? nearest->offset.lengthSquared() : REACH * REACH)) {
            nearest = Hold{.slot = slot, .startPos = point, .offset = offset};
        }
    };
    for (int slot = 0; slot < std::ssize(_creatures); ++slot) {
        // A slot that drew nothing has no quads and cannot be picked up; likewise the bubble
        // counts only while it is visible.
        if (const gpu::QuadBatch& batch = *_creatures.at(slot).batch; batch.numQuads() > 0) {
            consider(slot, batch.position());
        }
    }
    if (_player.getVisible(BUBBLE)) {
        consider(std::nullopt, _bubblePosition);
    }
    return nearest;
}

void PhotoCast::drag(Hold& hold, Point point) {
    // Once set, this stays set, so a finger that returns to its start still ends a drag. A move of
    // (3, 4) is exactly 5 long and still a tap.
    hold.isDragging = hold.isDragging || (point - hold.startPos).length() > TAP_SLACK;
    if (!hold.isDragging) {
        return;
    }
    if (hold.slot) {
        // Adding the offset keeps the gripped spot under the finger instead of making the piece
        // jump to centre on it.
        dragCreature(*hold.slot, keptWithin(CREATURE_LIMITS, point + hold.offset));
    } else {
        placeBubble(keptWithin(BUBBLE_LIMITS, point + hold.offset));
    }
}

void PhotoCast::dragCreature(int slot, Point position) {
    _creatures.at(slot).batch->setPosition(position);
    _player.setVisible(true, DRAG_MARK);
    // The cycle sign shows only where a slot has another layout to change to.
    _player.setVisible(numLayouts(slot) > 1, CYCLE_MARK);
    // Divided by the scale the mark is placed at, which multiplies it again: x = 118.4 gives 100,
    // drawn at 118.4.
    _player.setTransform(Matrix::translation(position.x / DRAG_MARK_SCALE, position.y / DRAG_MARK_SCALE), DRAG_MARK);
}

void PhotoCast::tap(const Hold& hold) {
    if (!hold.slot) {
        _player.setVisible(false, BUBBLE);
        return;
    }
    const Creature& creature = _creatures.at(*hold.slot);
    // The sign of the scale tells which tap this is: positive means not yet mirrored. The next
    // layout wraps round, so with three layouts, number 2 is followed by 0.
    if (creature.batch->scaleX() > 0) {
        creature.batch->setScaleX(-1);
    } else {
        // Drawing it afresh also turns it back.
        setDinoSlotID(*hold.slot, (creature.layoutID + 1) % numLayouts(*hold.slot));
    }
}

} // namespace com::marrowjet::haf
