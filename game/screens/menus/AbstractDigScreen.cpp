/*
 * Runs a second clip of buttons beside the one that the base class plays. `enterStart` builds its
 * player and click handler, `handleClicks` steps and draws them before the base handles its own
 * clicks, and `exitFinish` drops them. What a find shows goes to the base's clip and card fields,
 * while the displays and celebrations open as overlays that run the caller's `then` when they
 * close.
 */
#include "game/screens/menus/AbstractDigScreen.hpp"

#include "framework/flan/export/FlAnFormatter.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/DinoCompleteOverlay.hpp"
#include "game/overlays/MuseumBlockOverlay.hpp"
#include "game/overlays/MuseumClip.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr const char* PANEL = "digButtons";

constexpr Rect FUND_DIG_AREA{-110, 145, 210, 210};
constexpr Rect MEGA_DIG_AREA{130, 145, 210, 210};
// The two digs are missing here because whether they get an area depends on the balance and the
// collection; `refreshDigButtons` sees to them.
constexpr std::array PANEL_BUTTONS{
    ButtonArea{"museumBtn", {-340, 145, 210, 210}}, ButtonArea{"playBtn", {-330, 430, 140, 180}},
    ButtonArea{"shareBtn", {-160, 430, 140, 180}},  ButtonArea{"scoresBtn", {20, 430, 140, 180}},
    ButtonArea{"menuBtn", {200, 430, 140, 180}},
};

constexpr double BLOCK_START_SCALE = 0.8;
constexpr double BLOCK_SCALE = 1.3;
constexpr Seconds BLOCK_ZOOM{0.2};

} // namespace

void AbstractDigScreen::load() {
    _clipsAhead.keep(MUSEUM_CLIP); // for every set's display that the dig brings up
    _clipsAhead.read(PANEL);
    AbstractMenuScreen::load();
}

void AbstractDigScreen::enterStart(AbstractScreen* oldScreen) {
    AbstractMenuScreen::enterStart(oldScreen);

    _buttonsFlAnPlayer = std::make_unique<flan::FlAnPlayer>(flan::clipAssetId(PANEL), PANEL);
    _buttonsFlAnPlayer->setLooping(flan::FlAnPlayer::LOOPING_NONE);
    _buttonsFlAnPlayer->gotoAndStop(1);
    graphic->addChild(_buttonsFlAnPlayer->graphic);

    _buttonsFlAnClick = std::make_unique<flan::FlAnClick>(*_buttonsFlAnPlayer, stage());
    _buttonsFlAnClick->soloEnabled = false;
    // Needs both the player and the handler, and comes before the first `render`, so that a greyed
    // or free button looks right from the first frame.
    refreshDigButtons();
    for (const auto& [name, area] : PANEL_BUTTONS) {
        addDigButton(name, area);
    }
    _buttonsFlAnPlayer->render();
}

void AbstractDigScreen::exitFinish(AbstractScreen* newScreen) {
    AbstractMenuScreen::exitFinish(newScreen);
    // The handler was built on the player, so it goes first.
    _buttonsFlAnClick.reset();
    _buttonsFlAnPlayer.reset();
}

void AbstractDigScreen::handleClicks() {
    // A dialog holds the panel back altogether. Under a card, such as the museum block, the
    // handler is still stepped and `soloEnabled` alone decides.
    if (!overlays().hasDialog()) {
        _buttonsFlAnClick->update();
    }
    _buttonsFlAnPlayer->render();
    AbstractMenuScreen::handleClicks();
}

void AbstractDigScreen::addDigButton(std::string_view name, const Rect& area) {
    addButtonTo(*_buttonsFlAnClick, name, area);
}

void AbstractDigScreen::refreshDigButtons() {
    offerDigs(*_buttonsFlAnPlayer, *_buttonsFlAnClick, FUND_DIG_AREA, MEGA_DIG_AREA);
}

void AbstractDigScreen::setClicksEnabled(bool isEnabled) {
    _flAnClick->soloEnabled = isEnabled;
    _buttonsFlAnClick->soloEnabled = isEnabled;
}

void AbstractDigScreen::describe(const BoneData& piece) {
    // The shifted id doubles as a frame number: bone 0 stands on frame 1 of "info" and
    // "bonusType".
    boneInfoID = piece.boneID + 1;
    _flAnPlayer->gotoAndStop(boneInfoID, "info");
    _flAnPlayer->gotoAndStop(boneInfoID, "bonusType");
    // Rarity belongs to the set, so it is looked up through the piece's `dinoID`.
    _flAnPlayer->gotoAndStop(GameData::getDino(piece.dinoID)->rarity, "rarity");
}

void AbstractDigScreen::showMuseumBlock(int dinoID, Callback then) {
    const auto block = std::make_shared<MuseumBlockOverlay>(dinoID);
    // Set before the overlay opens, so that the block starts small and grows from 0.8 to 1.3 in
    // 0.2 seconds.
    block->setScale(BLOCK_START_SCALE);
    Tween(_lifetime).to(BLOCK_ZOOM, Ease::QuadIn, {{block->scaleProperty(), BLOCK_SCALE}});
    openOverlay(block, ModalOverlays::Kind::Card, std::move(then));
}

void AbstractDigScreen::celebrate(const std::vector<int>& codes, Callback then) {
    if (codes.empty()) {
        // Called directly, so `then` must hold a function whenever `codes` may be empty.
        then();
    } else {
        openOverlay(std::make_shared<DinoCompleteOverlay>(codes), ModalOverlays::Kind::Dialog, std::move(then));
    }
}

} // namespace com::marrowjet::haf
