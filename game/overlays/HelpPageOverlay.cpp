/*
 * Shows one frame of the help clip and picks the input to suit the page number. Only the tour
 * turns pages within one overlay; `turnPage` reads the current page back from the clip, so no
 * separate count is kept. The drag pages instead take their two end points from `startDragDisplay`
 * and move the hand at each `update`.
 */
#include "game/overlays/HelpPageOverlay.hpp"

#include "game/game/data/GameData.hpp"
#include "game/game/data/PartPictures.hpp"
#include "platform/gpu/Image.hpp"

#include <algorithm>
#include <array>

namespace com::marrowjet::haf {
namespace {

// Pages below 8 close at a tap, 8 and 9 take no input, 10 to 12 have two buttons, and 13 has only
// the final one.
constexpr int FIRST_DRAG_PAGE = 8;
constexpr int FIRST_TOUR_PAGE = 10;
constexpr int FINAL_PAGE = 13;

constexpr int SKULLS_PAGE = 10;
constexpr int BONES_PAGE = 11;

/// The window of a tour card, and where the pieces lie in it: the skulls as in their slots, the bones in two rows.
constexpr Point CARD_WINDOW{-180, -384};
constexpr std::array<Point, 3> SKULL_PLACES{{{-52, -46}, {52, -46}, {0, 52}}};
constexpr std::array<Point, 4> BONE_PLACES{{{-52, -50}, {52, -50}, {-52, 50}, {52, 50}}};
constexpr double PIECE_ROOM_WIDTH = 100;
constexpr double PIECE_ROOM_HEIGHT = 92;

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
        showPage(frame);
        takeInput(frame);
    };
    showClip("helpScreen", setUp, "hlp");
}

void HelpPageOverlay::showPage(int page) {
    player().gotoAndStop(page);
    // Pieces belong to one page, so those of the page before go before new ones are laid out.
    if (_pieces) {
        _pieces->removeFromParent(true);
        _pieces = nullptr;
    }
    if (page == SKULLS_PAGE) {
        showPieces(GameData::heads, SKULL_PLACES);
    } else if (page == BONES_PAGE) {
        showPieces(GameData::bones, BONE_PLACES);
    }
}

void HelpPageOverlay::showPieces(std::span<const int> boneIDs, std::span<const Point> places) {
    _pieces = add<gpu::Sprite>();
    _pieces->setPosition(CARD_WINDOW);
    // Stops at the shorter list: five bones for four places show the first four, and two show two.
    for (std::size_t slot = 0; slot < std::min(boneIDs.size(), places.size()); ++slot) {
        const auto piece = makePartImage(boneIDs[slot]);
        piece->centrePivot();
        // Fits both sides and never enlarges. A piece of 125 by 184 gives min(1, 0.8, 0.5) = 0.5
        // and becomes 62.5 by 92.
        const double fit = std::min({1.0, PIECE_ROOM_WIDTH / piece->width(), PIECE_ROOM_HEIGHT / piece->height()});
        piece->setScale(piece->scaleX() * fit);
        piece->setPosition(places[slot]);
        _pieces->addChild(piece);
    }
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
    showPage(page);
    // Going from 12 to 13 swaps the two buttons for the final one; on earlier turns the same two
    // areas stay in use.
    if (page >= FINAL_PAGE) {
        clickHandler().removeArea("okBtn");
        clickHandler().removeArea("moreBtn");
        addFinalButton();
    }
}

void HelpPageOverlay::update() {
    if (hasLoaded()) {
        // The hand moves before the base class renders, so the frame shows its new place.
        moveHand();
        ClipOverlay::update();
    }
}

void HelpPageOverlay::moveHand() {
    if (player().contains("swipe")) {
        // Up to frame 7 this is 0, at frame 20 it is 13 / 26 = 0.5, and from frame 33 on it stays
        // at 1.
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
        // Cancels the overlay's own offset: with the overlay at y = 120 the shade goes to -120,
        // which is 0 for the parent.
        player().setTransform(placeAt({0, -y()}), "shade2");
    }
}

} // namespace com::marrowjet::haf
