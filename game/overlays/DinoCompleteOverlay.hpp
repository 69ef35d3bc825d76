#pragma once

#include "game/overlays/ClipOverlay.hpp"

#include <deque>
#include <vector>

namespace com::marrowjet::haf {

/// Celebrates completed sets and milestones of the collection, a page for each. The player may save or share a page
/// as a square picture before going on.
class DinoCompleteOverlay : public ClipOverlay {
public:
    // The codes of the milestones. That of a completed set is the set's id.
    static constexpr int CODE_50_PERCENT = 99;
    static constexpr int CODE_80_PERCENT = 100;
    static constexpr int CODE_100_PERCENT = 101;
    static constexpr int CODE_HIDDEN_SET = 102;

    /// At least one code. The pages come in this order, and `onClose` after the last.
    explicit DinoCompleteOverlay(const std::vector<int>& dinosComplete);

    void update() override;

    /// Of the page on show.
    [[nodiscard]] int code() const { return _code; }

private:
    void showNextPage();
    void showSkeleton();
    void showButtons();
    void savePicture();
    void sharePicture();
    void goOn();
    [[nodiscard]] std::optional<Bitmap> takePicture();

    std::deque<int> _codesToShow;
    int _code = 0;
    std::shared_ptr<gpu::Sprite> _skeleton;
};

} // namespace com::marrowjet::haf
