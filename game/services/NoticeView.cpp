#include "game/services/NoticeView.hpp"

#include "platform/gpu/TextField.hpp"

#include <algorithm>
#include <vector>

namespace com::marrowjet::haf {
namespace {

constexpr double HIDDEN_Y = -720;
constexpr double SHOWN_Y = -555;
constexpr Seconds SLIDE_TIME{0.3};
constexpr Seconds HOLD_TIME{2.8};

constexpr Rect TEXT_AREA{-190, -50, 490, 100};
constexpr double TEXT_SIZE = 28;
constexpr std::uint32_t INK = 0x3A2317;

} // namespace

NoticeView::NoticeView(int frame, std::string text, Callback onCloseCallback)
    : ServiceView(std::move(onCloseCallback)) {
    setY(HIDDEN_Y);
    open("noticeView", [this, frame, text = std::move(text)] { show(frame, text); });
}

void NoticeView::show(int frame, const std::string& text) {
    player().gotoAndStop(frame);
    // A line of its own for each line of the text, one below the other.
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const double lineHeight = TEXT_AREA.height / std::max<double>(1, static_cast<double>(lines.size()));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const gpu::TextFormat format{
            .font = "Dosis", .size = TEXT_SIZE, .colour = INK, .bold = true, .autoScale = true};
        add<gpu::TextField>(TEXT_AREA.width, lineHeight, lines[index], format)
            ->setPosition({TEXT_AREA.x, TEXT_AREA.y + lineHeight * static_cast<double>(index)});
    }
    Tween(_lifetime)
        .to(SLIDE_TIME, Ease::QuadOut, {{yProperty(), SHOWN_Y}})
        .wait(HOLD_TIME)
        .to(SLIDE_TIME, Ease::QuadIn, {{yProperty(), HIDDEN_Y}})
        .onComplete([this] { dismiss(); });
}

} // namespace com::marrowjet::haf
