/*
 * Runs the collection screen: a band of pieces, from which a piece can be dragged into a loadout
 * slot or tapped to see its card. enterStart() builds the band first, then the slots and the
 * gesture that refer to it, and exitFinish() takes them down in the reverse order. Each running
 * frame updates the tutorial if there is one, lets the band coast and then highlights the slots
 * for the piece being held. During the tutorial the dig, exit and help buttons are withheld until
 * the help pages opened by onFirstRun() are closed.
 */
#include "game/screens/menus/MuseumScreen.hpp"

#include "framework/flan/player/FlAnPlayerController.hpp"
#include "game/Analytics.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/GameHUD.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/DinoCompleteOverlay.hpp"
#include "game/overlays/MuseumClip.hpp"
#include "game/screens/menus/museum/BandGesture.hpp"
#include "game/screens/menus/museum/LoadoutSlots.hpp"
#include "game/screens/menus/museum/MuseumBand.hpp"
#include "game/screens/menus/museum/MuseumRules.hpp"
#include "game/screens/menus/museum/MuseumTutorial.hpp"
#include "platform/host/Stage.hpp"

namespace com::marrowjet::haf {
namespace {

constexpr int HELP_PAGE = 4;
constexpr int FIRST_TOUR_PAGE = 10;
constexpr int SHOWN_FRAME = 20;
constexpr double BAND_START_X = -300;

/// In the order of the loadout.
constexpr std::array BONE_SLOT_BUTTONS{
    ButtonArea{"bone1", {-360, 170, 170, 160}},
    ButtonArea{"bone2", {190, 170, 170, 160}},
    ButtonArea{"bone3", {-360, 330, 170, 160}},
    ButtonArea{"bone4", {190, 330, 170, 160}},
};
constexpr std::array HEAD_SLOT_BUTTONS{
    ButtonArea{"head1", {-190, 170, 190, 160}},
    ButtonArea{"head2", {0, 170, 190, 160}},
    ButtonArea{"head3", {-95, 330, 190, 160}},
};
constexpr Rect PERCENT_AREA{-15, -640, 180, 70};
constexpr Rect FUND_DIG_AREA{-333, 490, 170, 130};
constexpr Rect MEGA_DIG_AREA{-130, 490, 170, 130};
constexpr std::array EXIT_BUTTONS{
    ButtonArea{"menuBtn", {53, 490, 135, 130}},
    ButtonArea{"playBtn", {206, 490, 135, 130}},
};

int percentCollected() {
    return wholePercent(GameData::numUnlocked(), GameData::numTotal());
}

/// The bone id in the slot of that name, if it names one.
std::optional<int> pieceInSlot(std::string_view path) {
    // The position in the table is the index into the loadout: "bone3" stands at index 2 and so
    // gives GameData::bones[2]. A new order in one needs the same order in the other.
    for (std::size_t i = 0; i < BONE_SLOT_BUTTONS.size(); ++i) {
        if (BONE_SLOT_BUTTONS[i].name == path) {
            return GameData::bones[i];
        }
    }
    for (std::size_t i = 0; i < HEAD_SLOT_BUTTONS.size(); ++i) {
        if (HEAD_SLOT_BUTTONS[i].name == path) {
            return GameData::heads[i];
        }
    }
    return std::nullopt;
}

} // namespace

MuseumScreen::MuseumScreen() : AbstractMenuScreen("museumScreen", {"i", "trg"}) {
    helpID = HELP_PAGE;
    boneInfoLarge = false;
}

MuseumScreen::~MuseumScreen() = default;

void MuseumScreen::load() {
    _clipsAhead.read(MUSEUM_CLIP);
    _clipsAhead.read(LoadoutSlots::HIGHLIGHTS_CLIP);
    AbstractMenuScreen::load();
}

void MuseumScreen::enterStart(AbstractScreen* oldScreen) {
    AbstractMenuScreen::enterStart(oldScreen);
    setUpBand();
    setUpClip();

    // The order of these children is their order of depth. The drag container comes last, so that
    // a piece on its way to a slot is not hidden by the band or the highlights.
    graphic->addChild(_slots->selections);
    graphic->addChild(_band->graphic);
    graphic->addChild(_slots->highlights());
    if (GameData::isInTutorial) {
        _tutorial = std::make_unique<MuseumTutorial>(*_band, *graphic, [this] { onFirstRun(); });
    } else {
        activateButtons();
    }
    graphic->addChild(_band->dragContainer);

    _band->update();
    _flAnPlayer->gotoAndStop(SHOWN_FRAME);
    _flAnPlayer->render();
    trackScreen("MuseumScreen");
}

void MuseumScreen::setUpBand() {
    _band = std::make_unique<MuseumBand>(stage());
    _band->setX(BAND_START_X);
    _slots = std::make_unique<LoadoutSlots>(*_band);
    _gesture = std::make_unique<BandGesture>(*_band);

    _gesture->onDrop.add(_lifetime, [this](MuseumPiece& piece) { onDrop(piece); });
    _gesture->onTap.add(_lifetime, [this](const MuseumPiece& piece) {
        playMenuClick();
        showCard(piece.data->boneID, true);
    });
    // This signal reports a dinosaur and not a bone, so the card is found through the bone id of
    // that dinosaur's head, and the flag tells the card that no single piece was meant.
    _band->onClickData.add(_lifetime, [this](int dinoID) {
        playMenuClick();
        showCard(GameData::getDino(dinoID)->head.boneID, false);
    });
    _band->onClickFin.add(_lifetime, [this](int dinoID) {
        playMenuClick();
        celebrate(dinoID);
    });
}

void MuseumScreen::setUpClip() {
    _flAnPlayer->setVisible(false, "alert");
    for (const char* path :
         {"collection", "collection.switchBtn", "fundDigBtn", "megaDigBtn", "menuBtn", "playBtn", "helpBtn"}) {
        _flAnPlayer->gotoAndStop(1, path);
    }
    _flAnPlayer->gotoAndStop(percentCollected(), "collection.percent");
    GameHUD::setNum(GameData::overallCoins, "coins", *_flAnPlayer);

    addButtons(BONE_SLOT_BUTTONS);
    addButtons(HEAD_SLOT_BUTTONS);
    addButton("percent", PERCENT_AREA);
}

// Runs once in a visit: from enterStart() when there is no tutorial, otherwise from onCloseHelp()
// when the tutorial ends.
void MuseumScreen::activateButtons() {
    offerDigs(*_flAnPlayer, *_flAnClick, FUND_DIG_AREA, MEGA_DIG_AREA);
    addButtons(EXIT_BUTTONS);
    addHelp();
}

void MuseumScreen::exitFinish(AbstractScreen* newScreen) {
    AbstractMenuScreen::exitFinish(newScreen);
    // The tutorial, the gesture and the slots were each built on a reference to the band, so the
    // band has to go last.
    _tutorial.reset();
    _gesture.reset();
    _slots.reset();
    _band.reset();
}

void MuseumScreen::update() {
    AbstractMenuScreen::update();
    // Asked again after the base class has had its turn, because the members used below are null
    // once exitFinish() has run.
    if (!isRunning()) {
        return;
    }
    if (_tutorial) {
        _tutorial->update();
    }
    _gesture->coast();
    _band->update();
    _slots->highlightFor(_gesture->held());
    flan::FlAnPlayerController::timeStep();
}

void MuseumScreen::handleClicks() {
    // A copy, taken before the base class handles the buttons, which may choose another cursor.
    const std::string shownCursor = stage().cursors.current();
    AbstractMenuScreen::handleClicks();
    if (!isRunning()) {
        return;
    }
    _band->handleClicks();

    std::string& cursor = flan::FlAnClick::mouseCursor;
    // In the tutorial, or while soloEnabled is off, the cursor stays as it was before this call.
    // Otherwise a cursor chosen by a button wins, and the gesture has a say only where the choice
    // was left at AUTO.
    if (GameData::isInTutorial || !_flAnClick->soloEnabled) {
        cursor = shownCursor;
    } else if (cursor == host::Cursors::AUTO) {
        cursor = _gesture->cursor().value_or(host::Cursors::AUTO);
    }
}

void MuseumScreen::onClickBtn(std::string_view path) {
    AbstractMenuScreen::onClickBtn(path);
    if (const auto boneID = pieceInSlot(path)) {
        showCard(*boneID, true);
    } else if (const auto code = highestMilestone(percentCollected()); code && path == "percent") {
        celebrate(*code);
    }
}

void MuseumScreen::onOverlaysChanged() {
    // The overlays may change while there is no gesture, before enterStart() or after
    // exitFinish(). An open overlay of either kind suspends dragging, even a Card, whose closing
    // tap may reach what lies beneath.
    if (_gesture) {
        _gesture->setSuspended(!overlays().isEmpty());
    }
}

void MuseumScreen::onDrop(MuseumPiece& piece) {
    // A refused piece goes back to its place in the band and the tutorial is not told, so the
    // tutorial moves on only at a drop that was accepted.
    if (!_slots->take(piece)) {
        _band->returnBoneToStart(piece);
        playSfx("boneinwrongslot");
        return;
    }
    playSfx("dinoboneequipslot");
    if (_tutorial) {
        _tutorial->onDraggedHead();
    }
}

void MuseumScreen::onFirstRun() {
    showHelp(FIRST_TOUR_PAGE);
}

void MuseumScreen::onCloseHelp() {
    // Ordinary help ends here too. Without this test, closing it would add the withheld buttons a
    // second time.
    if (GameData::isInTutorial) {
        GameData::isInTutorial = false;
        activateButtons();
    }
}

void MuseumScreen::showCard(int boneID, bool isOfPiece) {
    // The card counts bones from 1, so bone 0 is asked for as 1. Both fields must be set before
    // showBoneInfo(), which takes no arguments.
    boneInfoID = boneID + 1;
    boneInfoBone = isOfPiece;
    showBoneInfo();
}

// The code is a dinosaur's id when it comes from the band and a milestone when it comes from the
// percent button.
void MuseumScreen::celebrate(int code) {
    openOverlay(std::make_shared<DinoCompleteOverlay>(std::vector{code}), ModalOverlays::Kind::Dialog);
}

} // namespace com::marrowjet::haf
