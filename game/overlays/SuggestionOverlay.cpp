/*
 * One clip serves three suggestions, with the page number choosing both the frame and the agree
 * button. Declining sends the default signal, and agreeing sends `onClose` and then `onAgree`.
 */
#include "game/overlays/SuggestionOverlay.hpp"

namespace com::marrowjet::haf {
namespace {

struct AgreeButton {
    std::string_view path;
    Rect area;
};

/// By page.
constexpr std::array AGREE_BUTTONS{
    AgreeButton{"earnBtn", {-245, 115, 480, 140}},
    AgreeButton{"shareBtn", {-245, 115, 480, 140}},
    AgreeButton{"megaDigBtn", {-275, 50, 560, 200}},
};
constexpr Rect NO_AREA{-190, 275, 375, 110};
constexpr int EARN_CAPTION_FRAME = 2;

} // namespace

SuggestionOverlay::SuggestionOverlay(Page page, Callback onCloseCallback) : ClipOverlay(std::move(onCloseCallback)) {
    loadClip("suggestionOverlay", [this, frame = static_cast<int>(page)] {
        player().gotoAndStop(frame);
        player().gotoAndStop(EARN_CAPTION_FRAME, "earnBtn.info");
        // Pages count from 1 and the table from 0: `MegaDig` is frame 3 and entry 2.
        const AgreeButton& agree = AGREE_BUTTONS.at(frame - 1);
        addButton("noBtn", NO_AREA, [this] { dismiss(); });
        addButton(agree.path, agree.area, [this] { dismiss({&onClose, &onAgree}); });
    });
}

} // namespace com::marrowjet::haf
