/*
 * Moves the offset by hand or by its fading speed, then trades whole rows of offset for steps
 * through the list.
 */
#include "game/screens/menus/RowScroller.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

constexpr double MAX_SPEED = 100;
constexpr double GLIDE = 0.95;

} // namespace

void RowScroller::grab() {
    _isDragging = true;
    _offsetSpeed = 0;
}

void RowScroller::drag(double distance) {
    if (_isDragging) {
        _offsetSpeed = std::clamp(distance, -MAX_SPEED, MAX_SPEED);
        _offset += distance;
    }
}

void RowScroller::step(int numEntries) {
    if (!_isDragging) {
        _offsetSpeed *= GLIDE;
        _offset += _offsetSpeed;
    }
    // With 20 entries, an offset of -300 at entry 0 becomes -172.4 and then -44.8, at entry 2.
    while (_offset < -ROW_PITCH && _displayID + NUM_SLOTS < numEntries) {
        _offset += ROW_PITCH;
        ++_displayID;
    }
    while (_offset > 0 && _displayID > 0) {
        _offset -= ROW_PITCH;
        --_displayID;
    }
    // Still out of range means that an end of the list is reached, so the glide stops there.
    if (_offset < -ROW_PITCH || _offset > 0) {
        _offset = std::clamp(_offset, -ROW_PITCH, 0.0);
        _offsetSpeed = 0;
    }
}

} // namespace com::marrowjet::haf
