#pragma once

#include "game/game/bench/BonusIcons.hpp"
#include "platform/gpu/Sprite.hpp"
#include "platform/gpu/Touch.hpp"

#include <array>

namespace com::marrowjet::haf {

/// The picture of the bench: the bones left in its slots, the tape and the arch, the held bone's name, the hints and
/// the bonus icons. It only shows what the level tells it. In the first run there are no bonus icons.
class ConstructionArea : public gpu::Sprite {
public:
    /// Slots count from 1: top left, top right, bottom left, bottom right.
    static constexpr int SLOTS = 4;
    static constexpr int BONES_PER_SLOT = 2;

    ConstructionArea();
    ~ConstructionArea() override;

    /// Once a frame.
    void update();

    /// The level passes on every touch. (`onTouch` is the signal that all display objects have.)
    void handleTouch(const gpu::Touch& touch);

    /// Once every slot is empty, the hint's words give way to the dinosaur built over them.
    void setRemainingBones(int slot, int remaining);
    [[nodiscard]] bool showsHintWords() const;
    void pickUpDino();
    void putDownDino();
    void throwDino() { putDownDino(); }
    void pickUpBone(int boneID);
    void putDownBone();
    /// The arch greets a bone that has been screwed on.
    void showConstructuion();

    void showTutScroll();
    void hideTutScroll();
    void setTutY(double y);
    void showDragArrows(bool loop, bool showBig);
    void hideDragArrows();

    /// For a new head.
    void resetBonus();
    /// The next icon grows in, for the part in hand.
    void showBonus(int bonusType);
    void setBonusValid(bool valid);
    /// That icon shrinks away again.
    void hideBonus();
    /// That icon joins the column.
    void addBonus();
    /// At the throw: the column rises with the camera, or leaves when the player has turned it off.
    void slideBonuses();
    void hideAllBonuses();

    /// An icon was tapped: 1 is the head's, 2 the first screwed-on bone's, and so on.
    Signal<int> onClickBonus;

private:
    void playTape(int frame);

    std::unique_ptr<flan::FlAnPlayer> _player;
    BonusIcons _icons;
    std::optional<int> _touchedIcon;
    std::array<int, SLOTS> _remaining{};
    bool _showBigArrow = false;
};

} // namespace com::marrowjet::haf
