/*
 * Slides a strip down from above the stage, holds it there and slides it out again before closing.
 * The constructor parks it out of view, and the set-up given to `open` picks the frame, lays out
 * the text and starts the movement.
 */
#include "game/services/NoticeView.hpp"

#include "platform/gpu/TextField.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

namespace com::marrowjet::haf {
namespace {

constexpr double HIDDEN_Y = -720;
constexpr double SHOWN_Y = -555;
constexpr Seconds SLIDE_TIME{0.3};
constexpr Seconds HOLD_TIME{2.8};

constexpr Rect TEXT_AREA{-190, -50, 475, 100};
constexpr double TEXT_SIZE = 28;
constexpr std::uint32_t INK = 0x3A2317;

// Parts the text at its line breaks. An empty text gives no lines, and a break at the very end
// adds no empty one.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

NoticeView::NoticeView(int frame, std::string text, Callback onCloseCallback)
    : ServiceView(std::move(onCloseCallback)) {
    setY(HIDDEN_Y);
    open("noticeView", [this, frame, text = std::move(text)] { show(frame, text); });
}

void NoticeView::show(int frame, const std::string& text) {
    player().gotoAndStop(frame);
    // One row for each line of the text, each shrunk to fit if need be: an address is long and has no spaces.
    const std::vector<std::string> lines = splitLines(text);
    // At least 1, so that an empty text, as achievements have, does not divide by zero. Two lines
    // get 50 each, with their tops at -50 and 0.
    const double rowHeight = TEXT_AREA.height / static_cast<double>(std::max<std::size_t>(lines.size(), 1));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const gpu::TextFormat format{
            .font = "Dosis", .size = TEXT_SIZE, .colour = INK, .bold = true, .autoScale = true};
        add<gpu::TextField>(TEXT_AREA.width, rowHeight, lines[row], format)
            ->setPosition(TEXT_AREA.topLeft() + Point{0, rowHeight * static_cast<double>(row)});
    }
    // On show for 0.3 + 2.8 + 0.3 = 3.4 seconds in all. It closes after sliding out, which is when
    // the queue in `DesktopViews` moves on.
    Tween(_lifetime)
        .to(SLIDE_TIME, Ease::QuadOut, {{yProperty(), SHOWN_Y}})
        .wait(HOLD_TIME)
        .to(SLIDE_TIME, Ease::QuadIn, {{yProperty(), HIDDEN_Y}})
        .onComplete([this] { dismiss(); });
}

} // namespace com::marrowjet::haf
