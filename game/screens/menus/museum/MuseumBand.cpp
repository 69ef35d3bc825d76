/*
 * Builds the band once from the collection and then keeps it endless. The constructor deals the
 * sets out to two rows; afterwards the update shifts children by whole periods to bring them
 * within reach of the screen, and renders the cases that are near it. Found pieces are direct
 * children of the band, so that each can leave for the hand or a slot and fly home by itself.
 * Their recorded depth is what restores the stacking order when they return.
 */
#include "game/screens/menus/museum/MuseumBand.hpp"

#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/utils/GpuColourBlock.hpp"
#include "game/Links.hpp"
#include "game/game/data/GameData.hpp"
#include "game/game/data/PartPictures.hpp"
#include "game/overlays/MuseumClip.hpp"
#include "game/screens/menus/museum/MuseumRules.hpp"
#include "platform/gpu/StillSprite.hpp"
#include "platform/host/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace com::marrowjet::haf {
namespace {

constexpr Rect BACKING{-360, -560, 720, 680};
constexpr double TOP_ROW_Y = -555;
constexpr double BOTTOM_ROW_Y = -215;
constexpr double CASE_GAP = 24;
constexpr double VISIBLE_REACH = 900;
constexpr double GHOST_ALPHA = 0.3;
/// Closer than this, in units, a piece covers its ghost; the band's wrapping may round the two differently.
constexpr double SAME_PLACE = 0.01;
constexpr Point ON_THE_HEAD{30, 30};
constexpr Seconds FLIGHT_TIME{0.4};

/// The page of the cases' pictures is this many stages wide and one high: room for all that show, and for a few more
/// before it starts afresh.
constexpr int PICTURE_PAGE_WIDTHS = 2;
constexpr int LARGEST_PICTURE_PAGE = 4096;

constexpr double PLATE_HEIGHT = 60;
/// From the tag's origin.
constexpr Rect TAG_AREA{-40, 35, 90, 90};
constexpr int TAG_SELECTION = 1;

constexpr int CREDITS_FRAME = 100;
constexpr double CREDITS_OFFSET = 47.6;
constexpr Rect CREDITS_LINK_AREA{-8, 264, 132, 55};
constexpr Rect MAKER_LINK_AREA{135, 264, 198, 55};

/// What holds a display in the band, keeping its picture while it stays the same.
gpu::DisplayObject& holderOf(const flan::FlAnPlayer& display) {
    return *display.graphic->parent();
}

/// Where an instance of a rendered display lies in the band.
Point placeOf(flan::FlAnPlayer& display, std::string_view path) {
    const Matrix* const placement = display.getStateMatrix(path);
    return holderOf(display).position() + (placement ? Point{placement->tx, placement->ty} : Point{});
}

} // namespace

// A stage of 1024 by 768 gets a picture page of 2048 by 768; one that is 2400 wide is held to 4096
// instead of 4800.
MuseumBand::MuseumBand(host::Stage& stage)
    : _pictures(std::make_shared<gpu::PicturePage>(std::min(PICTURE_PAGE_WIDTHS * stage.width(), LARGEST_PICTURE_PAGE),
                                                   std::min(stage.height(), LARGEST_PICTURE_PAGE))),
      _flAnClipSets(flan::FlAnFormatter::requireFromAmfFile(flan::clipAssetId(MUSEUM_CLIP))),
      _flAnPlayerMuseumFake(_flAnClipSets, MUSEUM_CLIP, MUSEUM_PREFIX),
      _flAnClickMuseum(_flAnPlayerMuseumFake, stage) {
    // Its graphic must stay where it is, and the update passes it over, because the click areas
    // are measured from it.
    _flAnPlayerMuseumFake.enabled = false;
    _backImage = graphic->add<utils::GpuColourBlock>(BACKING.x, BACKING.y, BACKING.width, BACKING.height, 0);
    graphic->addChild(_flAnPlayerMuseumFake.graphic);

    std::array rows{Row{TOP_ROW_Y}, Row{BOTTOM_ROW_Y}};
    std::size_t numShown = 0;
    bool hasHiddenSet = false;
    for (int id = 0; id < GameData::numHeadsTotalIncludingHidden(); ++id) {
        const DinoData& dino = *GameData::getDino(id);
        // A hidden set with nothing found is left out and takes no turn, so the shown sets still
        // alternate between top and bottom.
        if (!dino.isHidden() || dino.anyUnlocked()) {
            addDisplay(dino, rows[numShown++ % rows.size()]);
            hasHiddenSet = hasHiddenSet || dino.isHidden();
        }
    }
    // One period for both rows keeps them in step; it can be taken only when all cases are laid
    // out.
    _wrapX = std::max(rows[0].length, rows[1].length);
    _flAnClickMuseum.wrapX = _wrapX;
    if (hasHiddenSet) {
        addCredits(rows[numShown % rows.size()], stage);
    }
}

flan::FlAnPlayer& MuseumBand::addPlayer(Point position) {
    // The player is held by pointer, so the returned reference survives the growth of the vector.
    auto& player =
        *_bgFlAns.emplace_back(std::make_unique<flan::FlAnPlayer>(_flAnClipSets, MUSEUM_CLIP, MUSEUM_PREFIX));
    const auto holder = graphic->add<gpu::StillSprite>(_pictures);
    holder->setPosition(position);
    holder->addChild(player.graphic);
    player.graphic->setTouchable(true);
    return player;
}

std::vector<Rect> MuseumBand::panels() const {
    std::vector<Rect> bounds;
    for (const auto& player : _bgFlAns) {
        bounds.push_back(holderOf(*player).bounds());
    }
    return bounds;
}

void MuseumBand::addDisplay(const DinoData& dino, Row& row) {
    // With the row's length at 0 and a width of 300, the centre is at 150 and the next case starts
    // at 324.
    const Point centre{row.length + dino.width / 2, row.y + CASE_CENTRE.y};
    flan::FlAnPlayer& display = addPlayer(centre - CASE_CENTRE);
    showCase(display, dino);
    showCaseComplete(display, dino.allUnlocked());
    display.setVisible(dino.anyNew() || dino.allUnlocked(), "newTag");
    // Placements and drawn sizes are read below, so the display has to be rendered first.
    display.render();

    if (dino.head.isUnlocked) {
        // Later sets overwrite this, which leaves the last found head.
        _lastHeadPoint = placeOf(display, "head") + ON_THE_HEAD;
    }
    addClickAreas(dino, display, row.length);
    addPieces(dino, centre);
    row.length += dino.width + CASE_GAP;
}

void MuseumBand::addClickAreas(const DinoData& dino, flan::FlAnPlayer& display, double left) {
    const int id = dino.dinoID;
    if (dino.allUnlocked()) {
        const auto onTag = [this, id](std::string_view) { onClickFin.dispatch(id); };
        const Rect tag = TAG_AREA.translated(placeOf(display, "newTag"));
        _flAnClickMuseum.addArea("fin" + std::to_string(id), onTag, tag, 0, 1, TAG_SELECTION);
    }
    if (dino.anyUnlocked()) {
        const auto onPlate = [this, id](std::string_view) { onClickData.dispatch(id); };
        const gpu::DisplayObject& drawn = holderOf(display);
        // The plate is the lowest 60 units of what is drawn: for a case at -200 that is 300 high,
        // it runs from 40 to 100.
        const Rect plate{left, drawn.y() + drawn.height() - PLATE_HEIGHT, drawn.width(), PLATE_HEIGHT};
        _flAnClickMuseum.addArea("data" + std::to_string(id), onPlate, plate);
    }
}

void MuseumBand::addPieces(const DinoData& dino, Point centre) {
    // A piece that is away leaves its ghost to mark the place.
    const auto ghosts = graphic->add<gpu::Sprite>();
    ghosts->setPosition(centre);
    ghosts->setAlpha(GHOST_ALPHA);
    ghosts->setTouchable(false);

    for (const BoneData* part : dino.partsBackToFront()) {
        if (!part->isUnlocked) {
            continue;
        }
        const Point inCase{part->museumX, part->museumY};
        const auto ghost = makePartImage(part->boneID);
        ghost->setPosition(inCase);
        ghost->setVisible(false);
        ghosts->addChild(ghost);

        const auto image = makePartImage(part->boneID);
        image->setPosition(centre + inCase);
        // Read before the image is added, the child count is the index that the image is about to
        // get.
        _pieces[part->boneID] = {part, image, ghost, image->position(), graphic->numChildren(), {}};
        graphic->addChild(image);
    }
}

void MuseumBand::addCredits(const Row& row, host::Stage& stage) {
    flan::FlAnPlayer& panel = addPlayer({row.length + CREDITS_OFFSET, row.y});
    panel.gotoAndStop(CREDITS_FRAME);
    _flAnClickComplete = std::make_unique<flan::FlAnClick>(panel, stage);
    const auto opener = [](Link link) { return [link](std::string_view) { openLink(link); }; };
    _flAnClickComplete->addArea("mrjJory", opener(Link::Credits), CREDITS_LINK_AREA);
    _flAnClickComplete->addArea("marrowjet", opener(Link::Maker), MAKER_LINK_AREA);
    panel.render();
}

void MuseumBand::setX(double x) {
    graphic->setX(x);
    dragContainer->setX(x);
    // The backing moves against the band to stay put on screen: with the band at -500 it goes to
    // 140, which is -360 there.
    _backImage->setX(BACKING.x - x);
}

void MuseumBand::update() {
    for (const auto& child : graphic->children()) {
        if (child == _flAnPlayerMuseumFake.graphic) {
            continue;
        }
        // With a period of 3000 and the band at -2500, a child at 0 comes round to 500 on screen,
        // and its own x becomes 3000.
        const double screenX = child->x() + x();
        const double wrapped = wrapIntoReach(screenX, _wrapX);
        // The difference is zero for a child within reach, so its x stays exactly as it was.
        child->setX(child->x() + (wrapped - screenX));
        child->setVisible(std::abs(wrapped) < VISIBLE_REACH);
    }
    for (const auto& player : _bgFlAns) {
        // Hidden cases are not rendered, so visibility has to be settled before this loop.
        if (holderOf(*player).visible()) {
            player->render();
        }
    }
    for (auto& [boneID, piece] : _pieces) {
        piece.ghost->setVisible(!isAtHome(piece));
    }
}

bool MuseumBand::isAtHome(const MuseumPiece& piece) const {
    // A piece at home lies exactly over its ghost, which would show only through its soft edge.
    const gpu::DisplayObject& ghosts = *piece.ghost->parent();
    // The ghost's present place is used instead of the recorded home, since wrapping moves the
    // case away from it.
    const Point ghostPlace = ghosts.position() + piece.ghost->position();
    const Point offset = piece.image->position() - ghostPlace;
    return piece.image->parent() == graphic.get() && std::abs(offset.x) < SAME_PLACE && std::abs(offset.y) < SAME_PLACE;
}

MuseumPiece* MuseumBand::piece(int boneID) {
    const auto found = _pieces.find(boneID);
    return found == _pieces.end() ? nullptr : &found->second;
}

MuseumPiece* MuseumBand::pieceOf(const gpu::DisplayObject* image) {
    // A null image matches no entry, so the result of a hit test that found nothing can be passed
    // straight in.
    const auto found = std::ranges::find(_pieces, image, [](const auto& entry) { return entry.second.image.get(); });
    return found == _pieces.end() ? nullptr : &found->second;
}

MuseumPiece* MuseumBand::getGrabbedBone(Point point) {
    // The boxes of a skeleton's pieces overlap a great deal, so a piece's true shape comes before its neighbour's box.
    const auto isOnShape = [this, point](const gpu::DisplayObject& object) {
        const MuseumPiece* const piece = pieceOf(&object);
        return piece && outlineContains(piece->data->physics,
                                        point - object.position() - Point{piece->data->pivotX, piece->data->pivotY});
    };
    const gpu::DisplayObject* hit = graphic->hitTest(point, isOnShape);
    // The box is only the second choice, and it is forgone while a complete set's tag is selected,
    // so that a nearby piece does not claim the tag's tap.
    if (!hit && _flAnClickMuseum.getSelectionID() != TAG_SELECTION) {
        hit = graphic->hitTest(point, [this](const gpu::DisplayObject& object) { return pieceOf(&object) != nullptr; });
    }
    return pieceOf(hit);
}

void MuseumBand::lift(MuseumPiece& piece) const {
    // A flight left running would go on pulling the piece out of the hand.
    piece.flight.stop();
    // The container has the same x as the band, so the piece's position needs no conversion.
    dragContainer->addChild(piece.image);
}

void MuseumBand::returnBoneToStart(MuseumPiece& piece) {
    gpu::Image& image = *piece.image;
    // From a slot the x must be converted: 100 on screen with the band at -500 becomes 600. From
    // the drag container it stays the same.
    image.setX(image.x() + image.parent()->x() - x());

    // Depth assumes that all pieces are at home, and each lower one that is away moves the index
    // down by one: depth 12 with two away gives 10.
    const auto numAwayBelow = std::ranges::count_if(_pieces, [&](const auto& entry) {
        return entry.second.depth < piece.depth && entry.second.image->parent() != graphic.get();
    });
    graphic->addChildAt(piece.image, piece.depth - numAwayBelow);

    // With the band at -2500 and a period of 3000, a home at 200 would lie at -2300 on screen; the
    // copy at 700 is within reach, so the flight ends at 3200.
    const double homeX = wrapIntoReach(piece.home.x + x(), _wrapX) - x();
    piece.flight.stop();
    piece.flight = Tween(_lifetime).to(FLIGHT_TIME, Ease::QuadInOut,
                                       {{image.xProperty(), homeX}, {image.yProperty(), piece.home.y}});
}

void MuseumBand::handleClicks() {
    _flAnClickMuseum.update();
    if (_flAnClickComplete) {
        _flAnClickComplete->update();
    }
}

void MuseumBand::setClicksEnabled(bool enabled) {
    for (flan::FlAnClick* const click : {&_flAnClickMuseum, _flAnClickComplete.get()}) {
        if (click) {
            click->soloEnabled = enabled;
            click->cancel();
        }
    }
    if (_flAnClickComplete) {
        _flAnClickComplete->setAllEnabled(true); // lets a pressed link up again
    }
}

} // namespace com::marrowjet::haf
