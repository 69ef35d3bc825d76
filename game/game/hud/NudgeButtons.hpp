#pragma once

#include "framework/flan/control/FlAnClick.hpp"
#include "game/Prelude.hpp"
#include "game/game/hud/Nudge.hpp"

namespace com::marrowjet::haf {

/// The HUD's four nudge buttons and the count of nudges left. They start out of view.
class NudgeButtons {
public:
    NudgeButtons(flan::FlAnPlayer& player, flan::FlAnClick& click, const Signal<Nudge>& onNudge);

    [[nodiscard]] int count() const { return _nudges; }
    void setCount(int count);
    /// One more, with a flourish.
    void add();

    /// The buttons work only while they are shown and a nudge is left.
    void setShown(bool shown);

    /// Each frame, after the click areas have had their turn.
    void update();

private:
    void use(Nudge nudge);
    void updateEnabled();
    void applyOffset();

    flan::FlAnPlayer& _player;
    flan::FlAnClick& _click;
    const Signal<Nudge>& _onNudge;
    int _nudges = 0;
    bool _showingButtons = false;
    double _offset;
    Tween _nudgeTween;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
