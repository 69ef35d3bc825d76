#pragma once

#include "game/screens/menus/AbstractDigScreen.hpp"

namespace com::marrowjet::haf {

/// A dig paid for with coins: the archaeologists unearth one piece, which may be new or already owned.
/// The first dig of a new player leads on to the museum.
class FundDigScreen : public AbstractDigScreen {
public:
    FundDigScreen();

    void enterStart(AbstractScreen* oldScreen) override;
    void enterFinish(AbstractScreen* oldScreen) override;

    /// Counts the finds towards the next rating prompt from nothing again, as at launch.
    static void resetRatingCount();

private:
    void onKick();
    void onSequenceEnd();
    void showCelebrations();
    void introduceMuseum();

    const BoneData* _newBoneData = nullptr;
};

} // namespace com::marrowjet::haf
