/*
 * Checks the sliding band of museum cases: its layout, the pieces that can be taken from it, their
 * flights home and the gesture that chooses between sliding and grabbing. Most tests build a band
 * of their own over the museum screen's, with makeBand() or makeFullBand(), and some attach a
 * BandGesture to it that is fed by the fixture's pull() and release(). Setting x only moves the
 * band; the tests call update() before they read its panels or ghosts.
 */
#include "game/screens/menus/museum/MuseumBand.hpp"

#include "game/screens/menus/museum/BandGesture.hpp"
#include "platform/host/Desktop.hpp"
#include "tests/game/museum/MuseumFixture.hpp"

namespace test {
namespace {

using platform::Ticker;

class Band : public InTheMuseum {
protected:
    /// A band of the test's own, over the screen's.
    MuseumBand& makeBand() {
        // Call enter() first, since the band needs the atlases that come with the museum. A second
        // call destroys the band made before, and with it any reference to it.
        _band = std::make_unique<MuseumBand>(game.host.stage());
        game.screen()->graphic->addChild(_band->graphic);
        return *_band;
    }

    MuseumBand& makeFullBand() {
        // The set is filled before the museum and the band are built from it.
        GameData::testFullSet();
        enter();
        return makeBand();
    }

private:
    std::unique_ptr<MuseumBand> _band;
};

TEST_F(Band, TheCreditsAreClearOfEveryDisplayHoweverFarTheBandIsSlid) {
    MuseumBand& band = makeFullBand();
    // The rows all but touch, and a picture's bounds include a clear rim.
    constexpr double RIM = 2;
    // Checks 73 positions, and at each of them all 231 pairs of the 22 panels. Both ends lie well
    // beyond one round of the band, so the wrapping of the cases is covered too.
    for (double x = -9000; x <= 9000; x += 250) {
        band.setX(x);
        band.update();
        const std::vector<Rect> panels = band.panels();
        ASSERT_EQ(panels.size(), 22U);
        for (std::size_t i = 0; i < panels.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                ASSERT_FALSE(panels[i].inflated(-RIM, -RIM).intersects(panels[j])) << i << ", " << j << " at " << x;
            }
        }
    }
}

TEST_F(Band, EachLinkOfTheCreditsOpensItsOwnAddress) {
    GameData::testFullSet();
    enter();
    const TempFolder folder;
    host::Desktop::confineTo(folder.path());
    Lifetime lifetime;
    std::vector<std::string> opened;
    host::Desktop::onOpenUrl.add(lifetime, [&opened](const std::string& url) { opened.push_back(url); });

    // To the right by 500, which brings in the far end of the band.
    pull({{-300, 0}, {-280, 0}, {220, 0}, {220, 1}});
    release();
    game.tap({-130, 78});
    game.tap({45, 78});
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_NE(opened[0], opened[1]);
}

TEST_F(Band, TheHiddenSetAndTheCreditsStayAwayUntilTheyAreEarned) {
    enter();
    EXPECT_EQ(makeBand().panels().size(), 20U);
}

// Samples the bounds of a piece on a grid and adds up the points at which the band would give that
// very piece. Where a neighbour is taken instead, the point is lost, so a piece mostly covered by
// others fails. With 64 units for a hit, 1600 units need 25 hits.
TEST_F(Band, EveryPieceOfAWholeSkeletonCanBeTakenByAFinger) {
    MuseumBand& band = makeFullBand();
    constexpr double STEP = 8;
    constexpr double FINGERTIP = 40 * 40;
    for (int id = 0; id < GameData::numTotalIncludingHidden(); ++id) {
        const Rect box = band.piece(id)->image->bounds();
        double area = 0;
        for (Point at = box.topLeft(); at.y < box.bottom(); at.y += STEP) {
            for (at.x = box.x; at.x < box.right(); at.x += STEP) {
                area += band.getGrabbedBone(at) == band.piece(id) ? STEP * STEP : 0;
            }
        }
        EXPECT_GE(area, FINGERTIP) << "piece " << id;
    }
}

TEST_F(Band, TheTutorialPointsAtWhicheverHeadWasDug) {
    enter();
    for (int id = 0; id < GameData::numHeadsTotal(); ++id) {
        for (int other = 0; other < GameData::numHeadsTotal(); ++other) {
            // Heads 0 to id are unlocked, so id is the latest. The band is made anew after that,
            // and its point must fall on that head.
            GameData::getDino(other)->head.isUnlocked = other <= id;
        }
        MuseumBand& band = makeBand();
        EXPECT_EQ(band.getGrabbedBone(band.lastHeadPoint()), band.piece(GameData::getDino(id)->head.boneID)) << id;
    }
}

TEST_F(Band, APieceFliesToTheNearestCopyOfItsCaseAndTakesItsOldDepth) {
    MuseumBand& band = makeFullBand();
    const auto order = band.graphic->children();
    // The pieces are lifted in one order and returned in another, so their depth cannot come out
    // right just by undoing the lifts.
    for (const int id : {1, 2, 0, 4}) {
        band.lift(*band.piece(id));
    }
    // Three rounds away, the cases have been moved to other copies; a piece that flew to its old
    // place would end outside the first panel.
    band.setX(-3 * band.graphic->width());
    band.update();
    for (const int id : {0, 2, 4, 1}) {
        band.returnBoneToStart(*band.piece(id));
    }
    Ticker::tick(30);
    EXPECT_EQ(band.graphic->children(), order);
    EXPECT_TRUE(band.panels().front().contains(band.piece(0)->image->bounds().centre()));
}

TEST_F(Band, APiecesGhostShowsOnlyWhileThePieceIsAway) {
    MuseumBand& band = makeFullBand();
    // Far from view, a piece and its ghost may lie in different copies of their case; neither is drawn there.
    const auto ghostsShown = [&band] {
        std::vector<int> shown;
        for (int id = 0; id < GameData::numTotalIncludingHidden(); ++id) {
            const gpu::Image& ghost = *band.piece(id)->ghost;
            // A ghost whose parent is hidden is not drawn, even if it is visible itself.
            if (ghost.visible() && ghost.parent()->visible()) {
                shown.push_back(id);
            }
        }
        return shown;
    };
    const std::vector<int> none;
    // However far the band slides, a piece at home hides its ghost.
    for (const double x : {0.0, -2.5 * band.graphic->width(), 7000.3}) {
        band.setX(x);
        band.update();
        ASSERT_EQ(ghostsShown(), none) << x;
    }
    MuseumPiece& piece = *band.piece(3);
    band.lift(piece);
    piece.image->setY(piece.image->y() + 200);
    band.update();
    EXPECT_EQ(ghostsShown(), std::vector{3});

    band.returnBoneToStart(piece);
    // Five ticks are too few for the flight and thirty more are enough, so the ghost is seen both
    // during and after it.
    Ticker::tick(5);
    band.update();
    EXPECT_EQ(ghostsShown(), std::vector{3}) << "on its way home";
    Ticker::tick(30);
    band.update();
    EXPECT_EQ(ghostsShown(), none);
}

TEST_F(Band, TheFirstLimitThatATouchCrossesDecidesBetweenSlidingAndGrabbing) {
    MuseumBand& band = makeFullBand();
    BandGesture gesture(band);
    Lifetime lifetime;
    // Without this listener a dropped piece would stay where it was let go, and the next case
    // would not find it at its place.
    gesture.onDrop.add(lifetime, [&band](MuseumPiece& piece) { band.returnBoneToStart(piece); });
    const Point head{85, -480};
    const Point bone{220, -330};
    const Point gap{344, -400};

    enum class Outcome { Nothing, Slides, Grabs };
    struct Case {
        bool isInTutorial;
        Point from;
        Point firstMove;
        Outcome outcome;
    };
    // The limit is 16 on both axes. (16, 30) slides although it is longer downwards, and (15, 16)
    // grabs. Over a gap there is nothing to grab, so the band slides. In the tutorial no sideways
    // move slides the band, and a head can be taken but another bone cannot.
    for (const Case& c : {Case{false, head, {16, 30}, Outcome::Slides},
                          {false, head, {15, 16}, Outcome::Grabs},
                          {false, bone, {0, 16}, Outcome::Grabs},
                          {false, gap, {0, 16}, Outcome::Slides},
                          {true, head, {40, 16}, Outcome::Grabs},
                          {true, bone, {40, 16}, Outcome::Nothing}}) {
        GameData::isInTutorial = c.isInTutorial;
        band.setX(0);
        pull({c.from, c.from + c.firstMove, c.from + c.firstMove + Point{-70, 0}});
        EXPECT_EQ(gesture.held() != nullptr, c.outcome == Outcome::Grabs);
        // The first move only decides. Were it passed on as well, the first case would end at 16 -
        // 70 = -54.
        EXPECT_EQ(band.x(), c.outcome == Outcome::Slides ? -70 : 0);
        release();
        // Gives a dropped piece time to fly home before the next case presses on it.
        Ticker::tick(30);
    }
}

TEST_F(Band, APieceCaughtLowOnItsWayHomeIsStillHeldAboveTheButtons) {
    MuseumBand& band = makeFullBand();
    BandGesture gesture(band);
    gpu::Image& image = *band.piece(0)->image;
    // Puts the piece where one might be in mid flight. Its centre is read afterwards, so that the
    // press meets it there, and the 20 units down pass the grabbing limit.
    image.setY(450);
    const Point caught = image.bounds().centre();
    pull({caught, caught + Point{0, 20}, caught + Point{0, -100}});
    ASSERT_NE(gesture.held(), nullptr);
    EXPECT_EQ(image.y(), 370);
}

TEST_F(Band, AFlickCoastsFromTheTopSpeed) {
    MuseumBand& band = makeFullBand();
    BandGesture gesture(band);
    pull({{300, -400}, {280, -400}, {-20, -400}});
    // With the finger still down, coasting must not move the band. After the release the last move
    // of 300 counts as a speed of 100, and a further step keeps 0.9 of it, which gives 100 and
    // then 90.
    gesture.coast();
    EXPECT_EQ(band.x(), -300);
    release();
    gesture.coast();
    gesture.coast();
    EXPECT_DOUBLE_EQ(band.x(), -300 - 100 - 90);
}

} // namespace
} // namespace test
