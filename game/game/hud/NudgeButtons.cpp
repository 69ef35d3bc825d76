/*
 * Keeps four buttons, their click areas and the counter picture in step with one number of nudges
 * and one shown flag. A change to either works out anew whether the areas respond. A click spends
 * a nudge and then dispatches it on the signal handed in, which must outlive this object, as must
 * the player and the click control. Sliding goes through a single offset, driven by a tween and
 * laid over the buttons and the count alike.
 */
#include "game/game/hud/NudgeButtons.hpp"

#include "framework/flan/player/FlAnPlayer.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

using enum flan::Looping;

struct Button {
    const char* path;
    Rect area;
    Nudge nudge;
};

constexpr std::array BUTTONS{
    Button{"leftBtn", {-354, 448, 177, 120}, Nudge::Left},
    Button{"pushBtn", {-177, 448, 177, 120}, Nudge::Push},
    Button{"pullBtn", {0, 448, 177, 120}, Nudge::Pull},
    Button{"rightBtn", {177, 448, 177, 120}, Nudge::Right},
};

constexpr int STARTING_NUDGES = 3;
constexpr int MOST_NUDGES = 9;
constexpr int USED_UP_FRAME = 4;
constexpr int PLUS_BLANK_FRAME = 37;
constexpr double HIDDEN_OFFSET = 200;
constexpr Seconds SLIDE_TIME{0.8};

constexpr const char* COUNT = "nudges";
constexpr const char* FLASH = "nudges.nudgeFlash";
constexpr const char* PLUS = "nudgePlus";

} // namespace

NudgeButtons::NudgeButtons(flan::FlAnPlayer& player, flan::FlAnClick& click, const Signal<Nudge>& onNudge)
    : _player(player), _click(click), _onNudge(onNudge), _offset(HIDDEN_OFFSET) {
    for (const Button& button : BUTTONS) {
        // The reference to `button` stays valid after the loop because `BUTTONS` has static
        // storage.
        const auto onClick = [this, &button](std::string_view) { use(button.nudge); };
        _click.addArea(button.path, onClick, button.area);
    }
    // This reaches the click areas by path, so they are added first. As nothing is shown yet, it
    // also switches them off.
    setCount(STARTING_NUDGES);
    _player.gotoAndStop(1, FLASH);
    _player.setLooping(LOOPING_RESET, FLASH);
    _player.gotoAndStop(PLUS_BLANK_FRAME, PLUS);
    _player.setLooping(LOOPING_NONE, PLUS);
    applyOffset();
}

// Counts outside 0 to 9 are pulled to the nearer end, so adding to 9 leaves 9. The picture's
// frames count from 1: 3 nudges stand on frame 4.
void NudgeButtons::setCount(int count) {
    _nudges = std::clamp(count, 0, MOST_NUDGES);
    _player.gotoAndStop(1 + _nudges, COUNT);
    updateEnabled();
}

void NudgeButtons::add() {
    setCount(_nudges + 1);
    _player.gotoAndPlay(1, PLUS, true);
}

void NudgeButtons::setShown(bool shown) {
    _showingButtons = shown;
    // The running slide is stopped first so that two tweens never drive `_offset` together.
    _nudgeTween.stop();
    _nudgeTween = Tween(_lifetime).to(SLIDE_TIME, Ease::QuadOut, {{_offset, shown ? 0 : HIDDEN_OFFSET}});
    _nudgeTween.onUpdate([this] { applyOffset(); });
    // The areas switch at once, not at the end of the slide.
    updateEnabled();
}

void NudgeButtons::update() {
    if (_nudges == 0) {
        for (const Button& button : BUTTONS) {
            // Set again on each update while no nudge is left, so the used-up look wins over a
            // frame that the click areas chose earlier in the same frame.
            _player.gotoAndStop(USED_UP_FRAME, button.path);
        }
    }
}

void NudgeButtons::use(Nudge nudge) {
    // The count falls before the signal goes out, so a listener that reads `count` sees what is
    // left, and after the last nudge the areas are already off.
    setCount(_nudges - 1);
    _player.gotoAndPlay(2, FLASH, true);
    _player.setLooping(LOOPING_RESET, FLASH);
    _onNudge.dispatch(nudge);
}

void NudgeButtons::updateEnabled() {
    for (const Button& button : BUTTONS) {
        _click.setEnabled(button.path, _showingButtons && _nudges > 0);
    }
}

void NudgeButtons::applyOffset() {
    const Matrix shift = Matrix::translation(0, _offset);
    for (const Button& button : BUTTONS) {
        _player.setTransform(shift, button.path);
    }
    _player.setTransform(shift, COUNT);
}

} // namespace com::marrowjet::haf
