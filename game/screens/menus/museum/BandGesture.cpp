/*
 * Turns the touches on the band's graphic into a slide, a carried piece or a tap. A touch starts
 * undecided; its moves settle it as a slide or a grab, measured from the point where it began, and
 * its end acts on the outcome. The speed of the latest free move outlives the touch and is spent
 * frame by frame as the band coasts.
 */
#include "game/screens/menus/museum/BandGesture.hpp"

#include "game/HaFGame.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/data/GameData.hpp"
#include "game/screens/menus/museum/MuseumBand.hpp"
#include "platform/gpu/Touch.hpp"
#include "platform/host/Cursors.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace com::marrowjet::haf {
namespace {

constexpr double SLIDING_LIMIT = 15;
constexpr double GRABBING_LIMIT = 15;
constexpr double SCROLL_SOUND_LIMIT = 50;

constexpr double TOP_SPEED = 100;
constexpr double SPEED_DECAY = 0.9;

/// How far the top of a held piece may rise above the start of the touch, and how low it may go.
constexpr double HIGHEST_LIFT = 100;
constexpr double LOWEST_Y = 370;

} // namespace

BandGesture::BandGesture(MuseumBand& band) : _band(band) {
    band.graphic->onTouch.add(_lifetime, [this](const gpu::TouchEvent& event) { onTouch(event); });
}

void BandGesture::coast() {
    if (!_isDragging && !GameData::isInTutorial) {
        _band.setX(_band.x() + _speedX);
        // Losing a tenth a frame, a speed of 100 carries the band about 1000 units in all before
        // it dies away.
        _speedX *= SPEED_DECAY;
    }
}

void BandGesture::setSuspended(bool suspended) {
    _band.graphic->setTouchable(!suspended);
    _band.setClicksEnabled(!suspended);
    _isHovering = false;
}

std::optional<std::string_view> BandGesture::cursor() const {
    if (!_isHovering) {
        return std::nullopt;
    }
    return _isOverBone ? host::Cursors::BUTTON : HaFGame::CURSOR_SCROLL_H;
}

void BandGesture::onTouch(const gpu::TouchEvent& event) {
    const gpu::Touch* const touch = event.touch();
    _isHovering = touch != nullptr;
    if (!touch) {
        return;
    }
    const Point location = touch->location(*_band.graphic);
    switch (touch->phase) {
    case gpu::TouchPhase::Hover:
        // Only hovering updates this, so the cursor keeps its kind while a press lasts.
        _isOverBone = _band.getGrabbedBone(location) != nullptr;
        break;
    case gpu::TouchPhase::Began:
        begin(location);
        break;
    case gpu::TouchPhase::Moved:
        if (_boneGrabbed) {
            movePiece(location);
        } else {
            moveEmptyHand(location, touch->movement(*_band.graphic).x);
        }
        break;
    case gpu::TouchPhase::Ended:
        end();
        break;
    }
}

void BandGesture::begin(Point location) {
    _startPoint = location;
    _speedX = 0;
    _isDragging = true;
    _isSliding = false;
    _hasPlayedSlide = false;
}

void BandGesture::moveEmptyHand(Point location, double movementX) {
    // The move that crosses the sliding limit does not itself shift the band; shifting begins with
    // the next one.
    if (_isSliding) {
        _band.setX(_band.x() + movementX);
    }
    const Point pull = location - _startPoint;
    if (!GameData::isInTutorial) {
        _speedX = std::clamp(movementX, -TOP_SPEED, TOP_SPEED);
        if (std::abs(pull.x) > SCROLL_SOUND_LIMIT && !std::exchange(_hasPlayedSlide, true)) {
            playSfx("scrollmuseum");
        }
        if (std::abs(pull.x) > SLIDING_LIMIT) {
            startSliding();
        }
    }
    // Sideways is judged first: outside the tutorial a pull of (20, 30) slides, while (10, 30)
    // tries to grab.
    if (!_isSliding && pull.y > GRABBING_LIMIT) {
        tryToGrab();
    }
}

void BandGesture::startSliding() {
    _isSliding = true;
    _band.setClicksEnabled(false);
}

void BandGesture::tryToGrab() {
    MuseumPiece* const piece = _band.getGrabbedBone(_startPoint);
    if (piece && (piece->data->isHead || !GameData::isInTutorial)) {
        _boneGrabbed = piece;
        _grip = _startPoint - piece->image->position();
        _band.lift(*piece);
    } else if (!GameData::isInTutorial) {
        // With no piece at the start point the pull becomes a slide; in the tutorial it stays
        // undecided and the next move tries again.
        startSliding();
    }
}

void BandGesture::movePiece(Point location) const {
    const Point position = location - _grip;
    // A piece that is caught on its way home may have been taken below the lowest line.
    const double highestY = std::min(_startPoint.y - HIGHEST_LIFT, LOWEST_Y);
    // The cap keeps the lower bound from passing the upper one, which std::clamp requires: a touch
    // begun at 500 gives 370 to 370, one begun at 100 gives 0 to 370.
    _boneGrabbed->image->setPosition(position.x, std::clamp(position.y, highestY, LOWEST_Y));
}

void BandGesture::end() {
    _isDragging = false;
    _isHovering = false;
    // The hand is emptied before the listener runs, so held() is already null during onDrop.
    if (MuseumPiece* const piece = std::exchange(_boneGrabbed, nullptr)) {
        onDrop.dispatch(*piece);
    } else if (_isSliding) {
        // A band that was suspended during the slide must not get its clicks back here.
        _band.setClicksEnabled(_band.graphic->touchable());
    } else if (const MuseumPiece* const tapped = _band.getGrabbedBone(_startPoint)) {
        onTap.dispatch(*tapped);
    }
}

} // namespace com::marrowjet::haf
