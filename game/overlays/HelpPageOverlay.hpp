#pragma once

#include "game/overlays/ClipOverlay.hpp"

#include <span>

namespace com::marrowjet::haf {

/// One of the help pages. Their atlas is loaded for the whole run, so a page shows at once.
///
/// Pages 1 to 7 close at a tap anywhere and need no `update`. Pages 8 and 9 demonstrate a drag and take no input.
/// From 10 on they are the museum tour, which is turned and closed by its buttons. Its pages on the skulls and the
/// bones show the player's own, as they lie in the slots.
class HelpPageOverlay : public ClipOverlay {
public:
    explicit HelpPageOverlay(int frame, Callback onCloseCallback = {});

    void update() override;

    /// Marks the two ends of the drag; the hand then travels from the first to the second, again and again.
    void startDragDisplay(double x1, double y1, double x2, double y2);
    /// Closes the page: the player has made the drag.
    void onDraggedHead();
    /// Keeps the page's second shade in place on the stage when the overlay has been moved up or down.
    void bumpUpShade();

private:
    void showPage(int page);
    void showPieces(std::span<const int> boneIDs, std::span<const Point> places);
    void takeInput(int page);
    void addFinalButton();
    void turnPage();
    void moveHand();

    Point _dragStart;
    Point _dragSpan;
    std::shared_ptr<gpu::Sprite> _pieces;
};

} // namespace com::marrowjet::haf
