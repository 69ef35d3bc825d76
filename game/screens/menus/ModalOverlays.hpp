#pragma once

#include "game/Prelude.hpp"

#include <memory>
#include <vector>

namespace com::marrowjet::haf {

class AbstractOverlay;

/// The overlays that are open over one screen.
class ModalOverlays {
public:
    enum class Kind {
        Card,  ///< Closes at a tap anywhere, which may also be meant for what lies beneath.
        Dialog ///< Has buttons of its own, or must be waited for: nothing beneath it may answer.
    };

    void add(std::shared_ptr<AbstractOverlay> overlay, Kind kind);
    /// False when it was not among them.
    bool remove(const AbstractOverlay& overlay);
    /// Ends them all, without a signal.
    void dispose();

    /// Any of them may close, or open another, meanwhile.
    void update() const;

    [[nodiscard]] bool isEmpty() const { return _open.empty(); }
    [[nodiscard]] bool hasDialog() const;

private:
    struct Entry {
        std::shared_ptr<AbstractOverlay> overlay;
        Kind kind;
    };

    std::vector<Entry> _open;
};

} // namespace com::marrowjet::haf
