/*
 * Plays a clip as a screen. `load` names the atlas and has the clip read ahead, `enterStart`
 * builds a player and a click handler on it, and `update` drives both while the screen runs. The
 * clip is kept for the next visit, while the player and the handler are built anew at each entry.
 */
#include "framework/screens/FlAnScreen.hpp"

#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "framework/screens/ScreenManager.hpp"

namespace com::pellbrook::screens {

// Without prefixes "i" is used, so that `_prefixes.front()` in `enterStart` has an element to
// give.
FlAnScreen::FlAnScreen(std::string name, texture::Prefixes prefixes)
    : _name(std::move(name)), _prefixes(prefixes.empty() ? texture::Prefixes{"i"} : std::move(prefixes)) {}

void FlAnScreen::load() {
    if (_shouldLoadOwn) {
        addAtlasToAdd(_name, _name + "/" + _name, _prefixes);
        addAtlasToLoad(_name);
    }
    if (!_flAnClip) {
        _clipsAhead.read(_name);
    }
    GpuScreen::load();
}

void FlAnScreen::enterStart(AbstractScreen* oldScreen) {
    GpuScreen::enterStart(oldScreen);
    if (!_flAnClip) {
        _flAnClip = flan::FlAnFormatter::requireFromAmfFile(flan::clipAssetId(_name));
    }
    _flAnPlayer = std::make_unique<flan::FlAnPlayer>(_flAnClip, _name, _prefixes.front());
    graphic->addChild(_flAnPlayer->graphic);
    _flAnClick = std::make_unique<flan::FlAnClick>(*_flAnPlayer, stage());
}

void FlAnScreen::exitFinish(AbstractScreen* newScreen) {
    GpuScreen::exitFinish(newScreen);
    // A screen may be cleared away while it is still loading.
    if (_flAnPlayer) {
        _flAnClick->destroy();
        _flAnPlayer->destroy();
    }
}

void FlAnScreen::update() {
    // Updates also come during loading, when there is no player yet.
    if (!isRunning()) {
        return;
    }
    host::Stage& ownStage = stage(); // a click may take the manager away
    flan::FlAnClick::resetCursor();
    handleClicks();
    _flAnPlayer->render();
    flan::FlAnClick::applyCursor(ownStage);
    flan::FlAnPlayerController::timeStep();
}

void FlAnScreen::handleClicks() {
    _flAnClick->update();
}

// Usable only while the screen has a manager: `detach` clears the pointer that is followed here.
host::Stage& FlAnScreen::stage() const {
    return *screenManager()->display.classicStage();
}

} // namespace com::pellbrook::screens
