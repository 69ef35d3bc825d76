#include "game/overlays/HelpPageOverlay.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

constexpr int FIRST_DRAG_PAGE = 8;
constexpr int FIRST_TOUR_PAGE = 10;
constexpr int FINAL_PAGE = 13;

constexpr Rect OK_AREA{-290, -260, 280, 170};
constexpr Rect MORE_AREA{15, -260, 280, 170};
constexpr Rect FINAL_AREA{-140, -260, 280, 170};

/// The hand rests on the start up to this frame of its timeline, and then travels for so many frames.
constexpr int HAND_LEAVES = 7;
constexpr double HAND_TRAVEL = 26;

Matrix placeAt(Point place) {
    return Matrix::translation(place.x, place.y);
}

} // namespace

HelpPageOverlay::HelpPageOverlay(int frame, Callback onCloseCallback) : ClipOverlay(std::move(onCloseCallback)) {
    const auto setUp = [this, frame] {
        player().gotoAndStop(frame);
        takeInput(frame);
    };
    showClip("helpScreen", setUp, "hlp");
}

void HelpPageOverlay::takeInput(int page) {
    if (page < FIRST_DRAG_PAGE) {
        awaitTap([this] { dismiss(); });
    } else if (page >= FINAL_PAGE) {
        addFinalButton();
    } else if (page >= FIRST_TOUR_PAGE) {
        addButton("okBtn", OK_AREA, [this] { dismiss(); });
        addButton("moreBtn", MORE_AREA, [this] { turnPage(); });
    }
}

void HelpPageOverlay::addFinalButton() {
    addButton("finalBtn", FINAL_AREA, [this] { dismiss(); });
}

void HelpPageOverlay::turnPage() {
    const int page = player().getCurrentFrame() + 1;
    player().gotoAndStop(page);
    if (page >= FINAL_PAGE) {
        clickHandler().removeArea("okBtn");
        clickHandler().removeArea("moreBtn");
        addFinalButton();
    }
}

void HelpPageOverlay::update() {
    if (hasLoaded()) {
        moveHand();
        ClipOverlay::update();
    }
}

void HelpPageOverlay::moveHand() {
    if (player().contains("swipe")) {
        const double way = std::clamp((player().getCurrentFrame("swipe") - HAND_LEAVES) / HAND_TRAVEL, 0.0, 1.0);
        player().setTransform(placeAt(_dragStart + _dragSpan * way), "swipe");
    }
}

void HelpPageOverlay::startDragDisplay(double x1, double y1, double x2, double y2) {
    _dragStart = {x1, y1};
    _dragSpan = {x2 - x1, y2 - y1};
    if (hasLoaded()) {
        player().setTransform(placeAt(_dragStart), "circle1");
        player().setTransform(placeAt({x2, y2}), "circle2");
        moveHand();
        render();
    }
}

void HelpPageOverlay::onDraggedHead() {
    dismiss();
}

void HelpPageOverlay::bumpUpShade() {
    if (hasLoaded() && player().contains("shade2")) {
        player().setTransform(placeAt({0, -y()}), "shade2");
    }
}

} // namespace com::marrowjet::haf
