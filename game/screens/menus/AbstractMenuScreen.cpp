/*
 * Gives the menus a scroller behind their own clip, hit areas for their buttons and overlays on
 * top. A button is two things under one name: a part of the clip, which is hidden, moved or set to
 * a frame, and an area in a click handler, which answers; the methods here keep the two in step.
 * Static flags and `GameData` decide which buttons are live. The corner buttons are also
 * remembered in `_hasHelp` and `_hasAPI`, so that a resize can place them anew.
 */
#include "game/screens/menus/AbstractMenuScreen.hpp"

#include "framework/apis/API.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/resize/ResizableStage.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/HaFConfig.hpp"
#include "game/game/data/GameData.hpp"
#include "game/screens/menus/ButtonFrames.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

constexpr const char* SCROLLER = "menuBGScroll";
constexpr double SCROLLER_SCALE = 1.2;

/// They stay loaded from one menu to the next.
constexpr std::array SHARED_ATLASES{"museum", "digButtons", SCROLLER};
/// With the shared ones, all that a game has no use for.
constexpr std::array SCREEN_ATLASES{"menuScreen", "fundDigScreen", "megaDigScreen", "museumScreen"};

constexpr std::array ARCHAEOLOGISTS{
    ButtonArea{"pickaxe", {-420, 500, 240, 220}},
    ButtonArea{"dodo", {180, 500, 240, 220}},
};
constexpr Rect EARN_OR_TIP_AREA{-170, 500, 360, 130};

// The left edge is given for a stage of normal width; callers add `_helpOffsetX` to it.
constexpr Rect cornerArea(double left) {
    return {left, -640, 90, 90};
}

} // namespace

AbstractMenuScreen::AbstractMenuScreen(std::string name, texture::Prefixes prefixes)
    : FlAnScreen(std::move(name), std::move(prefixes)) {
    shouldLoad = true;
}

void AbstractMenuScreen::load() {
    for (const char* atlas : SHARED_ATLASES) {
        addAtlasToLoad(atlas, false);
    }
    _clipsAhead.read(SCROLLER);
    FlAnScreen::load();
}

void AbstractMenuScreen::unload() {
    FlAnScreen::unload();
    // Read and cleared in one step, so each request to drop the menus' atlases is carried out
    // once.
    if (std::exchange(_unloadMenu, false)) {
        std::ranges::for_each(SHARED_ATLASES, texture::TextureManager::unloadAtlas);
        std::ranges::for_each(SCREEN_ATLASES, texture::TextureManager::unloadAtlas);
    }
}

void AbstractMenuScreen::enterStart(AbstractScreen* oldScreen) {
    FlAnScreen::enterStart(oldScreen);

    _menuBGScrollFlAnPlayer = std::make_unique<flan::FlAnPlayer>(flan::clipAssetId(SCROLLER), SCROLLER);
    _menuBGScrollFlAnPlayer->graphic->setScale(SCROLLER_SCALE);
    // Index 0 puts the scroller behind what the screen already shows.
    graphic->addChildAt(_menuBGScrollFlAnPlayer->graphic, 0);
    _menuBGScrollFlAnPlayer->render();

    // Not every menu has these four.
    _flAnPlayer->setVisibleByID(shouldShowEarn, _flAnPlayer->findPathID("earnBtn"));
    _flAnPlayer->setVisibleByID(shouldShowGameTip, _flAnPlayer->findPathID("gameTipBtn"));
    // Works out `_helpOffsetX` before the subclass adds its buttons, since `addHelp` and `addAPI`
    // build their areas from it.
    placeCornerButtons();
}

void AbstractMenuScreen::exitFinish(AbstractScreen* newScreen) {
    FlAnScreen::exitFinish(newScreen);
    _overlays.dispose();
    _loggingInOverlay.reset();
    _menuBGScrollFlAnPlayer.reset();
}

void AbstractMenuScreen::update() {
    FlAnScreen::update();
    _overlays.update();
    // Asked after the two updates, because a click handled in them may have ended the screen, and
    // `exitFinish` drops the scroller.
    if (isRunning()) {
        _menuBGScrollFlAnPlayer->render();
    }
}

void AbstractMenuScreen::onResize() {
    FlAnScreen::onResize();
    // Only from entry to exit: the scroller lives exactly as long.
    if (_menuBGScrollFlAnPlayer) {
        placeCornerButtons();
    }
}

void AbstractMenuScreen::placeCornerButtons() {
    // The origin stays in the middle, so half of the extra width lies to the left. A stage 200
    // wider gives -100, which moves the help area's left edge from -360 to -460.
    _helpOffsetX = -resize::ResizableStage::amountWider / 2;
    for (const char* name : {"helpBtn", "apiBtn"}) {
        // The transform is replaced by the full offset rather than added to, so repeated resizes
        // do not pile up.
        _flAnPlayer->setTransformByID(Matrix::translation(_helpOffsetX, 0), _flAnPlayer->findPathID(name));
    }
    // The areas are plain rectangles that do not follow the picture, so the button is added again
    // with the new offset.
    if (_hasHelp) {
        addHelp();
    }
    // Whether the player is still signed in is asked at entry only.
    if (_hasAPI) {
        addButton("apiBtn", cornerArea(-250 + _helpOffsetX));
    }
}

void AbstractMenuScreen::addButtonTo(flan::FlAnClick& click, std::string_view name, const Rect& area) {
    if ((name == "earnBtn" && !shouldShowEarn) || (name == "gameTipBtn" && !shouldShowGameTip)) {
        return;
    }
    click.addArea(
        name, [this](std::string_view path) { onClickBtn(path); }, area);
}

void AbstractMenuScreen::addButtons(std::span<const ButtonArea> buttons) {
    for (const auto& [name, area] : buttons) {
        addButton(name, area);
    }
}

void AbstractMenuScreen::removeButton(std::string_view name) {
    _flAnClick->removeArea(name);
}

// Hides the picture and switches its area off without removing it. `removeButton` does the
// reverse: the area goes and the picture stays.
void AbstractMenuScreen::withdrawButton(std::string_view name) {
    _flAnPlayer->setVisible(false, name);
    _flAnClick->setEnabled(name, false);
}

void AbstractMenuScreen::addArcheologists() {
    addButtons(ARCHAEOLOGISTS);
}

void AbstractMenuScreen::addHelp() {
    _hasHelp = true;
    addButton("helpBtn", cornerArea(-360 + _helpOffsetX));
}

void AbstractMenuScreen::addAPI() {
    // The answer is kept for `placeCornerButtons`. A player who is not signed in gets no area, and
    // the picture is hidden.
    _hasAPI = apis::API::isLoggedIn();
    if (!_hasAPI) {
        _flAnPlayer->setVisible(false, "apiBtn");
        return;
    }
    addButton("apiBtn", cornerArea(-250 + _helpOffsetX));
    _flAnPlayer->gotoAndStop(HaFConfig::API_TYPE_FRAME, "apiBtn.type");
}

void AbstractMenuScreen::addEarnGameTip() {
    addButton("earnBtn", EARN_OR_TIP_AREA);
    addButton("gameTipBtn", EARN_OR_TIP_AREA);
    _flAnPlayer->gotoAndStop(2, "earnBtn.info");
}

void AbstractMenuScreen::addFooter(std::string_view thirdButton) {
    addEarnGameTip();
    addButton("playBtn", {-335, 295, 140, 190});
    addButton("shareBtn", {-160, 295, 140, 190});
    addButton(thirdButton, {20, 295, 140, 190});
    addButton("menuBtn", {195, 295, 140, 190});
    addArcheologists();
}

void AbstractMenuScreen::offerDigs(flan::FlAnPlayer& player, flan::FlAnClick& click, const Rect& fundArea,
                                   const Rect& megaArea) {
    // A dig that is not offered loses its area as well as its colour, so a button that was live
    // before a refresh stops answering.
    const auto offer = [&](std::string_view name, const Rect& area, bool isOffered) {
        if (isOffered) {
            addButtonTo(click, name, area);
        } else {
            click.removeArea(name);
            player.gotoAndStop(BUTTON_GREYED, name);
        }
    };
    // With nothing left to find, the fund dig is live whatever the balance and the mega dig is
    // greyed. With 5 left and too few coins, it is the other way round.
    const bool isFree = GameData::numLeftToFind() == 0;
    offer("fundDigBtn", fundArea, isFree || GameData::canAffordDig());
    offer("megaDigBtn", megaArea, !isFree);
    if (isFree) {
        // Follows `offer`, which has just added the area whose frames change here. The last call
        // shows the free look at once, without waiting for the pointer.
        click.setOffFrame("fundDigBtn", FREE_DIG_OFF);
        click.setOverFrame("fundDigBtn", FREE_DIG_OVER);
        click.setDownFrame("fundDigBtn", FREE_DIG_DOWN);
        player.gotoAndStop(FREE_DIG_OFF, "fundDigBtn");
    }
}

} // namespace com::marrowjet::haf
