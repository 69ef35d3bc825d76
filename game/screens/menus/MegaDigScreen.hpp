#pragma once

#include "game/screens/menus/AbstractDigScreen.hpp"
#include "game/screens/menus/MegaDigRules.hpp"

namespace platform::gpu {
struct Touch;
}

namespace com::marrowjet::haf {

class DigSite;

/// One granted mega dig: the player picks up to three missing pieces by their silhouettes and drags them into slots.
/// Nothing is saved until every slot is filled, so a dig that is left unfinished is drawn anew.
class MegaDigScreen : public AbstractDigScreen {
public:
    /// An `unused` dig was granted earlier and never played; it opens with a notice.
    explicit MegaDigScreen(bool unused = false);

    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void update() override;

protected:
    void onClickBtn(std::string_view path) override;

private:
    void resetClip();
    void drawPieces();
    void beginDig();
    void skipDig();

    void onTouch(const gpu::Touch& touch);
    void onTouchBegan(Point touch);
    void onDrop(BoneData& piece);
    void place(BoneData& piece, int slot);
    /// The empty slots at rest, or showing whether the held piece fits them.
    void showSlots();
    void showDetails(bool isShown);
    /// No arrow points at a closed slot.
    void hideClosedSlotsArrows();

    void endDig();
    void showMuseumBlocks(std::vector<int> sets);
    void finish();

    [[nodiscard]] int numFilled() const;
    [[nodiscard]] int numOpen() const;

    bool _unused;
    std::shared_ptr<DigSite> _site;
    SlotTypes _slotTypes{};
    std::array<const BoneData*, NUM_DIG_SLOTS> _slotPieces{};
    /// Before this dig.
    int _numUnlocked = 0;
    bool _finished = false;
};

} // namespace com::marrowjet::haf
