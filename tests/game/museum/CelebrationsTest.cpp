/*
 * Opens the museum's celebration overlays directly on the current screen and checks when they
 * answer taps, what they share and how a new piece jolts its case. The fixture's open() keeps the
 * overlay, counts its closes and updates it on each frame, so a test has only to move the clock. A
 * test of the museum's case calls enter() and unlocks the dinosaur before it opens the overlay.
 */
#include "game/HaFConfig.hpp"
#include "game/overlays/DinoCompleteOverlay.hpp"
#include "game/overlays/MuseumBlockOverlay.hpp"
#include "tests/game/museum/MuseumFixture.hpp"

namespace test {
namespace {

using platform::Ticker;

constexpr Point SHARE{127, 330};
constexpr Point CONTINUE{0, 540};

class Celebrations : public InTheMuseum {
protected:
    /// Alone on the title screen, which is waiting for its sign-in and so takes no taps.
    template <typename Overlay, typename Argument>
    void open(Argument argument) {
        overlay = game.screen()->graphic->add<Overlay>(argument);
        overlay->onClose.add(_lifetime, [this] { ++closes; });
        // The overlay is updated from here for as long as the fixture lives, even after it has
        // closed, and its position can still be read then. The lifetime is declared last and so
        // ends first, before the overlay and the counter that the listeners use.
        Ticker::onFrame.add(_lifetime, [this] { overlay->update(); });
    }

    std::shared_ptr<ClipOverlay> overlay;
    int closes = 0;

private:
    Lifetime _lifetime;
};

TEST_F(Celebrations, EachPageAnswersOnceItHasSettledAndSharesItsOwnTextAndASquarePicture) {
    std::vector<std::string> shared;
    HaFConfig::GAME_URL = "URL";
    HaFConfig::shareTextImage = [&shared](const std::string& text, const Bitmap& picture) {
        shared.push_back(text);
        EXPECT_EQ(picture.width(), 1080);
        EXPECT_EQ(picture.height(), 1080);
    };
    // One page for each code, in this order: 9 is a whole set, 99 the milestone of 50 percent and
    // 102 the hidden bones.
    open<DinoCompleteOverlay>(std::vector{9, 99, 102});
    RunningGame::tickUntil([this] { return overlay->hasLoaded(); });

    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(closes, 0);
        // These two taps reach a page that has not settled and must do nothing. If they counted,
        // there would be more than three shares, or the overlay would close too soon. The same
        // taps after 40 ticks share the page and move on.
        game.tap(SHARE);
        game.tap(CONTINUE);
        Ticker::tick(40);
        game.tap(SHARE);
        game.tap(CONTINUE);
    }
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(shared, (std::vector<std::string>{"I completed the Woolly Mammoth set in Hurlafossil! URL",
                                                "I collected over 50% of the museum in Hurlafossil! URL",
                                                "I unlocked the Hyperglint Bones in Hurlafossil! URL"}));
}

TEST_F(Celebrations, ANewPieceJoltsItsCaseWhichSpringsBack) {
    enter();
    GameData::unlockFullDino(7);
    open<MuseumBlockOverlay>(7);
    // The case is still at rest after 36 ticks, has moved more than 5 units four ticks later, and
    // then has 200 ticks to come to rest.
    Ticker::tick(36);
    EXPECT_EQ(overlay->y(), -200);
    Ticker::tick(4);
    EXPECT_GT(overlay->y(), -195);
    Ticker::tick(200);
    EXPECT_NEAR(overlay->y(), -200, 0.01);
}

TEST_F(Celebrations, ACaseThatIsClosedEarlyIsNotJolted) {
    enter();
    GameData::unlockFullDino(7);
    open<MuseumBlockOverlay>(7);
    RunningGame::letPageSettle(); // which is over before the jolt
    game.tap({-200, -600});
    EXPECT_EQ(closes, 1);
    // Long enough to pass the moment of the jolt, which closing the overlay must have cancelled.
    Ticker::tick(37);
    EXPECT_EQ(overlay->y(), -200);
}

} // namespace
} // namespace test
