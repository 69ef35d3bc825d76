#include "game/services/NoticeView.hpp"

#include "platform/gpu/TextField.hpp"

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
    if (!text.empty()) {
        const gpu::TextFormat format{
            .font = "Dosis", .size = TEXT_SIZE, .colour = INK, .bold = true, .autoScale = true};
        add<gpu::TextField>(TEXT_AREA.width, TEXT_AREA.height, text, format)->setPosition(TEXT_AREA.topLeft());
    }
    Tween(_lifetime)
        .to(SLIDE_TIME, Ease::QuadOut, {{yProperty(), SHOWN_Y}})
        .wait(HOLD_TIME)
        .to(SLIDE_TIME, Ease::QuadIn, {{yProperty(), HIDDEN_Y}})
        .onComplete([this] { dismiss(); });
}

} // namespace com::marrowjet::haf
