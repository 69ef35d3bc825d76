#pragma once

#include "framework/Prelude.hpp"

#include <deque>

namespace com::pellbrook::texture {

/// Work on a list of entries, spread over frames with pauses in between. A batch keeps itself alive until it has
/// called back.
class TextureBatch {
public:
    /// Starts the work on one entry, and calls `done` when it is over.
    using Load = std::function<void(Callback done)>;

    /// Runs the steps in slices of `timeAllowed`, of at least one step each; the first slice at once.
    static void addAll(std::deque<Callback> steps, Milliseconds timeAllowed, Callback onAddCallback);
    /// Runs the loads one at a time, with a pause after each; the first at once.
    static void loadAll(std::deque<Load> loads, Callback onLoadCallback);
};

} // namespace com::pellbrook::texture
