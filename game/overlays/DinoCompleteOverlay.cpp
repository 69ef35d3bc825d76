/*
 * Works through a queue of codes, one page for each, on a single clip that is rewound rather than
 * reloaded. The button areas are added once and act on whatever `_code` is current, while
 * `showNextPage` switches them off until the page has settled. Saving and sharing both draw the
 * overlay itself into a bitmap, so the skeleton laid over the clip is part of the picture.
 */
#include "game/overlays/DinoCompleteOverlay.hpp"

#include "framework/files/FileRefManager.hpp"
#include "framework/utils/GpuUtils.hpp"
#include "framework/utils/StringUtils.hpp"
#include "game/HaFConfig.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/data/PartPictures.hpp"
#include "platform/codec/Png.hpp"
#include "platform/gpu/Image.hpp"

#include <cassert>

namespace com::marrowjet::haf {
namespace {

constexpr Rect SAVE_AREA{-256, 242, 246, 180};
constexpr Rect SHARE_AREA{4, 242, 246, 180};
constexpr Rect CONTINUE_AREA{-256, 430, 510, 180};
/// The page has arrived, and its buttons answer.
constexpr int SETTLED_FRAME = 19;

constexpr double SKELETON_Y = -300;

/// It ends just above the buttons.
constexpr Rect PICTURE_AREA{-430, -620, 860, 860};
constexpr double PICTURE_PIXELS = 1080;
constexpr std::uint32_t BLACK = 0xFF000000;

/// Null for a milestone.
const DinoData* setOf(int code) {
    // Set ids must stay below 99, since from there on the codes count as milestones and have no
    // skeleton.
    return code < DinoCompleteOverlay::CODE_50_PERCENT ? GameData::getDino(code) : nullptr;
}

std::string boastOf(int code) {
    switch (code) {
    case DinoCompleteOverlay::CODE_50_PERCENT:
        return HaFConfig::PERCENT_50_TEXT;
    case DinoCompleteOverlay::CODE_80_PERCENT:
        return HaFConfig::PERCENT_80_TEXT;
    case DinoCompleteOverlay::CODE_100_PERCENT:
        return HaFConfig::PERCENT_100_TEXT;
    case DinoCompleteOverlay::CODE_HIDDEN_SET:
        return HaFConfig::HYPERGLINT_BONES_TEXT;
    default:
        return HaFConfig::DINO_COMPLETE_TEXT_1 + utils::StringUtils::toTitleCase(setOf(code)->name) +
               HaFConfig::DINO_COMPLETE_TEXT_2;
    }
}

} // namespace

DinoCompleteOverlay::DinoCompleteOverlay(const std::vector<int>& dinosComplete)
    : _codesToShow(dinosComplete.begin(), dinosComplete.end()) {
    // `showNextPage` takes the front of the queue unchecked when the clip has loaded, so the first
    // code must be there already.
    assert(!_codesToShow.empty());
    loadClip("setComplete", [this] {
        playSfx("scorepoint1");
        // Made before `showNextPage`, which fills it at once.
        _skeleton = add<gpu::Sprite>();
        _skeleton->setY(SKELETON_Y);
        addButton("saveBtn", SAVE_AREA, [this] { savePicture(); });
        addButton("shareBtn", SHARE_AREA, [this] { sharePicture(); });
        addButton("continueBtn", CONTINUE_AREA, [this] { goOn(); });
        showNextPage();
    });
}

void DinoCompleteOverlay::update() {
    handleClicks();
    // The continue button on the last page closes the overlay inside `handleClicks`, and the
    // player and click handler are then gone.
    if (hasLoaded()) {
        showButtons();
        render();
    }
}

void DinoCompleteOverlay::showNextPage() {
    _code = _codesToShow.front();
    _codesToShow.pop_front();

    // The buttons stay off from here until the listener on frame 19 turns them on, so a click
    // during the page's arrival does not act on it.
    clickHandler().soloEnabled = false;
    const auto onSettled = [this] {
        clickHandler().cancel();
        clickHandler().soloEnabled = true;
    };
    // Frames count from 1 and codes from 0: set 0 is on frame 1, and the 50 percent milestone,
    // code 99, on frame 100.
    player().gotoAndStop(_code + 1, "setComplete");
    player().setLooping(flan::FlAnPlayer::LOOPING_NONE);
    player().addFrameListener(Callback{onSettled}, SETTLED_FRAME);
    player().gotoAndPlay(1, "", true);
    showButtons();
    showSkeleton();
}

void DinoCompleteOverlay::showSkeleton() {
    // Clears the previous page's pieces first. A milestone adds none, so its page has no skeleton.
    _skeleton->removeChildren();
    if (const DinoData* dino = setOf(_code)) {
        for (const BoneData* part : dino->partsBackToFront()) {
            const auto piece = makePartImage(part->boneID);
            piece->setPosition(part->museumX, part->museumY);
            _skeleton->addChild(piece);
        }
    }
}

void DinoCompleteOverlay::showButtons() {
    // Until the page has settled, the buttons are put back on their first frame at every update.
    if (!clickHandler().soloEnabled) {
        for (const char* button : {"saveBtn", "shareBtn", "continueBtn"}) {
            player().gotoAndStop(1, button);
        }
    }
    // Each frame of the share button brings both of its looks back.
    constexpr std::array SYSTEM_LOOK{"shareBtn.shareRed", "shareBtn.shareAll"};
    constexpr std::array ONE_NETWORK_LOOK{"shareBtn.shareBlue", "shareBtn.shareTwitter"};
    // The look picked here is the one that gets hidden: with `SHARE_TO_ALL` the single-network
    // parts go and the others remain. It must be repeated before each render.
    for (const char* path : HaFConfig::SHARE_TO_ALL ? ONE_NETWORK_LOOK : SYSTEM_LOOK) {
        player().setVisible(false, path);
    }
}

void DinoCompleteOverlay::savePicture() {
    if (const auto picture = takePicture()) {
        const DinoData* const dino = setOf(_code);
        // A set's picture is named after the set, and a milestone's is "progress.png".
        files::FileRefManager::save(codec::encodePng(*picture), (dino ? dino->name : "progress") + ".png");
    }
}

void DinoCompleteOverlay::sharePicture() {
    // Nothing happens where no share function has been set.
    if (const auto picture = takePicture(); picture && HaFConfig::shareTextImage) {
        HaFConfig::shareTextImage(boastOf(_code) + " " + HaFConfig::GAME_URL, *picture);
    }
}

void DinoCompleteOverlay::goOn() {
    if (_codesToShow.empty()) {
        dismiss();
    } else {
        showNextPage();
    }
}

std::optional<Bitmap> DinoCompleteOverlay::takePicture() {
    // The scale is 1080 / 860, about 1.26, so the 860-unit square comes out 1080 pixels wide.
    return utils::GpuUtils::copyAsBitmapData(this, false, BLACK, true, PICTURE_AREA,
                                             PICTURE_PIXELS / PICTURE_AREA.width);
}

} // namespace com::marrowjet::haf
