#pragma once

#include "framework/flan/control/FlAnClick.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/screens/menus/museum/MuseumPiece.hpp"
#include "platform/gpu/PicturePage.hpp"
#include "platform/gpu/Sprite.hpp"

#include <map>

namespace com::marrowjet::haf {

struct DinoData;

/// Two endless rows of display cases, with every found piece lying in its case. It moves only sideways.
/// Points are in the band's own coordinates unless they say otherwise.
class MuseumBand {
public:
    /// Lays out the collection as it stands. The museum's atlas must be loaded.
    explicit MuseumBand(host::Stage& stage);

    const std::shared_ptr<gpu::Sprite> graphic = std::make_shared<gpu::Sprite>();
    /// Holds the piece in the player's hand. It moves with the band, and belongs above everything else.
    const std::shared_ptr<gpu::Sprite> dragContainer = std::make_shared<gpu::Sprite>();

    [[nodiscard]] double x() const { return graphic->x(); }
    void setX(double x);
    /// Once a frame: brings round what has left one end, and hides what is far from view.
    void update();

    /// The drawn bounds of the cases, and then of the credits if they are on show.
    [[nodiscard]] std::vector<Rect> panels() const;

    /// Null for a piece that has not been found.
    [[nodiscard]] MuseumPiece* piece(int boneID);
    /// The piece in the band under the point, or null.
    [[nodiscard]] MuseumPiece* getGrabbedBone(Point point);
    /// A point on the found head of the last set that has one.
    [[nodiscard]] Point lastHeadPoint() const { return _lastHeadPoint; }

    /// Moves the piece into the drag container.
    void lift(MuseumPiece& piece) const;
    /// Flies the piece from wherever it is to the nearest copy of its case.
    void returnBoneToStart(MuseumPiece& piece);

    /// Once a frame, while the cursor is being chosen.
    void handleClicks();
    /// Whether plates, tags and links answer. Either way a press that is under way is dropped.
    void setClicksEnabled(bool enabled);

    /// A name plate, or the tag of a complete set, has been tapped; both give the set's id.
    Signal<int> onClickData;
    Signal<int> onClickFin;

private:
    struct Row {
        double y;
        double length = 0;
    };

    flan::FlAnPlayer& addPlayer(Point position);
    void addDisplay(const DinoData& dino, Row& row);
    void addClickAreas(const DinoData& dino, flan::FlAnPlayer& display, double left);
    void addPieces(const DinoData& dino, Point centre);
    void addCredits(const Row& row, host::Stage& stage);
    [[nodiscard]] MuseumPiece* pieceOf(const gpu::DisplayObject* image);
    [[nodiscard]] bool isAtHome(const MuseumPiece& piece) const;

    /// The pictures of the cases, kept while they stay the same, so that they share a draw call.
    std::shared_ptr<gpu::PicturePage> _pictures;
    const std::shared_ptr<flan::FlAnClip> _flAnClipSets;
    /// Never rendered: it gives the band's click areas their coordinates.
    flan::FlAnPlayer _flAnPlayerMuseumFake;
    std::vector<std::unique_ptr<flan::FlAnPlayer>> _bgFlAns;
    flan::FlAnClick _flAnClickMuseum;
    /// That of the credits, if they are on show.
    std::unique_ptr<flan::FlAnClick> _flAnClickComplete;
    /// Catches the touches that fall between the cases.
    std::shared_ptr<gpu::Image> _backImage;

    /// By bone id.
    std::map<int, MuseumPiece> _pieces;
    /// The length of the longer row, after which the band repeats.
    double _wrapX = 0;
    Point _lastHeadPoint;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
