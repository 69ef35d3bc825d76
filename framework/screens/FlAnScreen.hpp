#pragma once

#include "framework/flan/control/FlAnClick.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/screens/GpuScreen.hpp"

namespace com::pellbrook::screens {

/// A screen that shows the clip of its name, from the atlas of its name, under a click handler. While it runs it steps
/// the clock of all players; during transitions its clip stands still and its areas do not react.
class FlAnScreen : public GpuScreen {
public:
    /// The first prefix is the clip's; none means "i".
    explicit FlAnScreen(std::string name, texture::Prefixes prefixes = {});

    void load() override;
    /// Makes the player and the click handler. The clip stays blank until the player first renders.
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

protected:
    /// The part of `update` in which the cursor is chosen: a screen with further click handlers updates them here.
    virtual void handleClicks();

    /// Only while the screen has a manager.
    [[nodiscard]] host::Stage& stage() const;

    const std::string _name;
    const texture::Prefixes _prefixes;
    bool _shouldLoadOwn = true;
    std::shared_ptr<flan::FlAnClip> _flAnClip;
    /// Null before `enterStart`. After `exitFinish` they remain, destroyed, and do nothing.
    std::unique_ptr<flan::FlAnPlayer> _flAnPlayer;
    std::unique_ptr<flan::FlAnClick> _flAnClick;
};

} // namespace com::pellbrook::screens
