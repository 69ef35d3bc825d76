/*
 * Runs one mega dig from the draw to the panel of follow-up buttons. Entering resets the clip and
 * draws the pieces, then either hands touches to the dig site or, when no slot opened, skips
 * straight to the end. Drops fill _slotPieces until their number matches the open slots; the
 * result is then booked while the loose pieces fade, and museum blocks and celebrations follow one
 * after another. Both ways end in finish(), which moves on to the next waiting dig or brings in
 * the panel.
 */
#include "game/screens/menus/MegaDigScreen.hpp"

#include "framework/audio/Audio.hpp"
#include "game/Analytics.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/data/GameData.hpp"
#include "game/screens/menus/DigOutcome.hpp"
#include "game/screens/menus/DigSite.hpp"
#include "platform/gpu/Touch.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

using flan::FlAnPlayer;

struct SlotInstances {
    std::string_view frame;
    std::string_view burst;
    ButtonArea button;
};

constexpr std::array<SlotInstances, NUM_DIG_SLOTS> SLOTS{{
    {"dig.slot1", "dig.equip1", {"collectedBone1", {-90, -270, 185, 185}}},
    {"dig.slot2", "dig.equip2", {"collectedBone2", {-210, -110, 185, 185}}},
    {"dig.slot3", "dig.equip3", {"collectedBone3", {35, -110, 185, 185}}},
}};
constexpr std::array PLATE_AREAS{
    ButtonArea{"boneInfo1", {-360, -640, 720, 250}},
    ButtonArea{"boneInfo2", {-360, -450, 150, 250}},
    ButtonArea{"boneInfo3", {150, -450, 150, 150}},
};
constexpr std::array ARCHAEOLOGISTS{
    ButtonArea{"pickaxe", {80, -380, 240, 390}},
    ButtonArea{"dodo", {-240, -350, 160, 250}},
};

// Frames of a slot.
constexpr int SLOT_BONE = 1;
constexpr int SLOT_HEAD = 2;
constexpr int SLOT_FITS = 3;
constexpr int SLOT_CLOSED = 4;
/// Frames of "info": one prompt for each number of filled slots, and one for an empty dig.
constexpr int FIRST_PROMPT = 101;
constexpr int NOTHING_LEFT = 104;
constexpr int ARROWS_AT_REST = 14;
constexpr int ARROW_BEATS = 3;
constexpr int PANEL_IN_PLACE = 24;

constexpr int MEGA_DIG_HELP_PAGE = 5;
constexpr double RUMBLE_VOLUME = 0.6;
constexpr Milliseconds ARROWS_DELAY{1000};
constexpr Milliseconds FADE_TIME{700};

SlotType typeOf(const BoneData& piece) {
    return piece.isHead ? SlotType::Head : SlotType::Bone;
}

/// One of the arrows that point at a slot.
std::string arrowPath(int slot, int beat) {
    // Slots count from 0 in the code and from 1 in the clip: slot 0 with beat 2 gives
    // "dragArrows.toSlot1Beat2".
    return "dragArrows.toSlot" + std::to_string(slot + 1) + "Beat" + std::to_string(beat);
}

// While a piece is held, an open slot of the other type borrows the closed frame, so a held head
// leaves just the head slots inviting. With nothing held, an open slot shows its own type.
int slotFrame(SlotType slot, const BoneData* held) {
    if (slot == SlotType::Closed) {
        return SLOT_CLOSED;
    }
    if (held) {
        return typeOf(*held) == slot ? SLOT_FITS : SLOT_CLOSED;
    }
    return slot == SlotType::Head ? SLOT_HEAD : SLOT_BONE;
}

} // namespace

MegaDigScreen::MegaDigScreen(bool unused) : AbstractDigScreen("megaDigScreen"), _unused(unused) {
    helpID = MEGA_DIG_HELP_PAGE;
}

void MegaDigScreen::enterStart(AbstractScreen* oldScreen) {
    AbstractDigScreen::enterStart(oldScreen);
    resetClip();
    // finish() plays the panel from frame 1, and the clicks switched off below come back when it
    // reaches this frame.
    _buttonsFlAnPlayer->addFrameListener([this] { setClicksEnabled(true); }, PANEL_IN_PLACE);
    drawPieces();
    audio::Audio::sfx->playLongAudioFile("sfx/mega dig anim.mp3", RUMBLE_VOLUME);

    addHelp();
    for (const SlotInstances& slot : SLOTS) {
        addButton(slot.button.name, slot.button.area);
    }
    // The dig buttons wait for their panel; the help and the pieces placed answer while the player picks.
    setClicksEnabled(false);
    // Needs the slot types from drawPieces(). No slot is open when the draw came back empty.
    if (numOpen() > 0) {
        beginDig();
    } else {
        skipDig();
    }
    _flAnPlayer->render();
    trackScreen("MegaDigScreen");
}

void MegaDigScreen::exitStart(AbstractScreen* newScreen) {
    AbstractDigScreen::exitStart(newScreen);
    audio::Audio::sfx->stopLongAudio();
}

void MegaDigScreen::update() {
    if (isRunning()) {
        hideClosedSlotsArrows();
    }
    AbstractDigScreen::update();
    // Asked again rather than remembered, so that a screen which stops running during the base
    // update does not go on to move its site.
    if (isRunning()) {
        _site->jiggle();
    }
}

// An arrow gets a fresh, visible state each time its beat comes round, so this is done before every render.
void MegaDigScreen::hideClosedSlotsArrows() {
    for (int slot = 0; slot < NUM_DIG_SLOTS; ++slot) {
        if (_slotTypes[slot] == SlotType::Closed) {
            for (int beat = 1; beat <= ARROW_BEATS; ++beat) {
                _flAnPlayer->setVisible(false, arrowPath(slot, beat));
            }
        }
    }
}

void MegaDigScreen::resetClip() {
    _flAnPlayer->gotoAndStop(1);
    _flAnPlayer->gotoAndStop(FIRST_PROMPT, "info");
    _flAnPlayer->gotoAndStop(1, "rarity");
    _flAnPlayer->gotoAndStop(1, "bonusType");
    showDetails(false);
    for (const SlotInstances& slot : SLOTS) {
        _flAnPlayer->setVisible(false, slot.burst);
        _flAnPlayer->setLooping(FlAnPlayer::LOOPING_NONE, slot.burst);
        _flAnPlayer->gotoAndStop(1, slot.burst);
    }
    _flAnPlayer->setLooping(FlAnPlayer::LOOPING_NONE, "dragArrows");
    _flAnPlayer->gotoAndStop(ARROWS_AT_REST, "dragArrows");
}

void MegaDigScreen::drawPieces() {
    const PartList pieces = GameData::megaDigResults();
    const auto numHeads = static_cast<int>(std::ranges::count_if(pieces, &BoneData::isHead));
    _slotTypes = openSlots(numHeads, static_cast<int>(pieces.size()) - numHeads);
    // Taken before place() marks anything as unlocked, because the celebrations at the end need
    // the count from before the dig.
    _numUnlocked = GameData::numUnlocked();
    GameData::save();
    _site = graphic->add<DigSite>(pieces);
    showSlots();
}

void MegaDigScreen::beginDig() {
    _flAnClick->soloEnabled = true;
    _flAnPlayer->graphic->setTouchable(true);
    graphic->onTouch.add(_lifetime, [this](const gpu::TouchEvent& event) {
        // The listener stays attached after the last drop, so _finished is what keeps the fading
        // pieces from being picked up.
        if (event.touch() && !_finished) {
            onTouch(*event.touch());
        }
    });
    if (_unused) {
        showUnusedMegaDigs();
    } else {
        // The arrows start by themselves when no notice covers the dig. After a notice, they first
        // play when a drop misses.
        _lifetime.after(ARROWS_DELAY, [this] { _flAnPlayer->gotoAndPlay(1, "dragArrows", true); });
    }
}

void MegaDigScreen::skipDig() {
    _flAnPlayer->gotoAndStop(NOTHING_LEFT, "info");
    _flAnPlayer->setVisible(false, "instructions");
    // An empty draw settles all granted digs at once, not just this one, and does so before
    // finish() asks whether another is waiting.
    GameData::megaDigsUsed = GameData::megaDigsBought.value();
    GameData::save();
    finish();
}

void MegaDigScreen::onTouch(const gpu::Touch& touch) {
    const Point position = touch.location(*_site);
    BoneData* const held = _site->heldPiece();
    // An open overlay blocks picking up a new piece, but a drag already under way can still move
    // and end.
    if (touch.phase == gpu::TouchPhase::Began && overlays().isEmpty()) {
        onTouchBegan(position);
    } else if (touch.phase == gpu::TouchPhase::Moved && held) {
        _site->drag(position);
    } else if (touch.phase == gpu::TouchPhase::Ended && held) {
        onDrop(*held);
    }
    // Picking up and dropping both change what slotFrame() answers, so the slots are redrawn after
    // the touch has been handled.
    showSlots();
}

void MegaDigScreen::onTouchBegan(Point touch) {
    // The plate describes the piece dropped last. Its buttons go together with its details and
    // return with the next successful drop.
    for (const ButtonArea& area : PLATE_AREAS) {
        removeButton(area.name);
    }
    // One filled slot gives frame 102 and two give 103. Three cannot occur here, since the dig is
    // finished by then, so the prompt stays clear of NOTHING_LEFT.
    _flAnPlayer->gotoAndStop(FIRST_PROMPT + numFilled(), "info");
    showDetails(false);
    _site->pickUp(touch);
}

void MegaDigScreen::onDrop(BoneData& piece) {
    const std::optional<int> slot = dropSlot(_slotTypes, typeOf(piece), _site->heldPosition());
    // dropSlot() ignores whether a slot is taken, so that is checked here. A refused piece is sent
    // back and the arrows play again as a hint.
    if (!slot || _slotPieces[*slot]) {
        _flAnPlayer->gotoAndPlay(1, "dragArrows", true);
        _site->sendBack();
        playSfx("boneinwrongslot");
        return;
    }
    place(piece, *slot);
    // Compared with the open slots rather than NUM_DIG_SLOTS: a draw of two pieces ends after two
    // drops. The piece has to be placed first to be counted.
    if (numFilled() == numOpen()) {
        endDig();
    }
    trackEvent("Mega Dig", "collected", piece.isHead ? "Head" : "Bone", piece.boneID);
    addButtons(PLATE_AREAS);
    describe(piece);
    showDetails(true);
}

void MegaDigScreen::place(BoneData& piece, int slot) {
    piece.isUnlocked = true;
    piece.isNew = true;
    // The slot keeps a plain pointer without owning the piece. A non-null entry is also what marks
    // the slot as filled.
    _slotPieces[slot] = &piece;
    _site->place(DIG_SLOT_POINTS[slot]);

    _flAnPlayer->setVisible(false, SLOTS[slot].frame);
    // resetClip() left the burst hidden, stopped and not looping, so it has to be shown before it
    // can play through once.
    _flAnPlayer->setVisible(true, SLOTS[slot].burst);
    _flAnPlayer->gotoAndPlay(1, SLOTS[slot].burst);
    playSfx("megadigequip");
    playSfx("dinoboneequipslot");
}

void MegaDigScreen::showSlots() {
    for (int slot = 0; slot < NUM_DIG_SLOTS; ++slot) {
        _flAnPlayer->gotoAndStop(slotFrame(_slotTypes[slot], _site->heldPiece()), SLOTS[slot].frame);
    }
}

void MegaDigScreen::showDetails(bool isShown) {
    for (const char* name : {"rarity", "bonusType", "newBone"}) {
        _flAnPlayer->setVisible(isShown, name);
    }
}

void MegaDigScreen::endDig() {
    _finished = true;
    _flAnPlayer->setVisible(false, "instructions");
    _site->fadeLoosePieces(FADE_TIME);
    setClicksEnabled(false);
    // Just the museum blocks wait for the fade. The bookkeeping below runs at once, so the dig is
    // counted and saved before the celebrations begin.
    _lifetime.after(FADE_TIME, [this] { showMuseumBlocks(setsWithNewPieces()); });

    ++GameData::megaDigsUsed;
    awardHiddenSet();
    refreshDigButtons();
    trackEvent("Mega Dig", "complete");
    GameData::updateAchievements();
    GameData::save();
}

// Shows one block at a time by calling itself from the block's callback with a shorter list. Sets
// {2, 5} show 5, then 2, and then the celebrations; an empty list goes straight to those. The
// callback holds its own copy of the list, as it runs after this call has returned.
void MegaDigScreen::showMuseumBlocks(std::vector<int> sets) {
    if (sets.empty()) {
        celebrate(celebrationCodes(_numUnlocked), [this] { finish(); });
        return;
    }
    // Taking the last entry as the highest relies on the sets arriving in ascending order.
    const int highest = sets.back();
    sets.pop_back();
    showMuseumBlock(highest, [this, sets] { showMuseumBlocks(sets); });
}

void MegaDigScreen::finish() {
    // Several waiting digs are chained here, each on a new screen and without the notice for
    // unused ones. The panel appears after the last of them.
    if (GameData::isMegaDigWaiting()) {
        goTo(std::make_shared<MegaDigScreen>());
        return;
    }
    addButtons(ARCHAEOLOGISTS);
    _buttonsFlAnPlayer->gotoAndPlay(1);
}

void MegaDigScreen::onClickBtn(std::string_view path) {
    AbstractDigScreen::onClickBtn(path);
    for (int slot = 0; slot < NUM_DIG_SLOTS; ++slot) {
        const BoneData* const piece = _slotPieces[slot];
        // The base class has already handled the click, but navigate() has no route for these
        // names. An empty slot's button does nothing further.
        if (path == SLOTS[slot].button.name && piece) {
            // Piece numbers start at 0 and the info pages at 1, so piece 0 opens page 1.
            boneInfoID = piece->boneID + 1;
            showBoneInfo();
            // Until all three slots are filled, the plate keeps describing the last piece dropped,
            // even when another one's info is opened.
            if (numFilled() == NUM_DIG_SLOTS) {
                describe(*piece);
            }
        }
    }
}

int MegaDigScreen::numFilled() const {
    // Empty slots hold null, and closed ones stay null for the whole dig, so neither is counted.
    return NUM_DIG_SLOTS - static_cast<int>(std::ranges::count(_slotPieces, nullptr));
}

int MegaDigScreen::numOpen() const {
    return NUM_DIG_SLOTS - static_cast<int>(std::ranges::count(_slotTypes, SlotType::Closed));
}

} // namespace com::marrowjet::haf
