#pragma once

#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

/// Scrolls a list of any length through a few slots. The slots slide up by at most one row; then they jump back and
/// show the list from its next entry. A list that is let go glides on.
class RowScroller {
public:
    static constexpr int NUM_SLOTS = 6;
    static constexpr double ROW_PITCH = 127.6;

    /// The index of the entry in the first slot.
    [[nodiscard]] int displayID() const { return _displayID; }
    /// How far the slots are moved down: from -ROW_PITCH to 0 after each step.
    [[nodiscard]] double offset() const { return _offset; }

    void grab();
    /// Does nothing unless the list is held.
    void drag(double distance);
    void release() { _isDragging = false; }

    /// Once a frame.
    void step(int numEntries);

private:
    int _displayID = 0;
    double _offset = 0;
    /// Units per frame.
    double _offsetSpeed = 0;
    bool _isDragging = false;
};

} // namespace com::marrowjet::haf
