/*
 * Plays the share screen by taps and drags and checks the scene, the speech bubble, the dinosaur
 * and the picture handed to the share hook. The fixture is itself the running game: it replaces
 * the hook with one that keeps the text and the picture, and holds the screen under test as
 * composer. A test first chooses the scene pictures or the dinosaurs it needs, then calls enter(),
 * which shows the screen and runs the clock past the opening roulette unless fewer ticks are asked
 * for.
 */
#include "game/screens/menus/ShareScreen.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/utils/StringUtils.hpp"
#include "game/HaFConfig.hpp"
#include "game/game/data/GameData.hpp"
#include "game/screens/menus/MenuScreen.hpp"
#include "platform/codec/Png.hpp"
#include "tests/support/RunningGame.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

using platform::Ticker;

// These are stage units from the centre of the stage, with y growing downwards.
constexpr Point NEXT_SCENE{-140, 140};
constexpr Point SPEECH{150, 140};
constexpr Point SHARE{0, 285};
constexpr Point CONTINUE{0, 485};
constexpr platform::Pixel MAGENTA = 0xFFFF00FF;
/// The roulette is over by then, and its last scene loaded.
constexpr int SETTLE_TICKS = 70;

struct OpenShareScreen : ShareScreen {
    using ShareScreen::_flAnPlayer;
};

class ShareScreenTest : public testing::Test, protected RunningGame {
protected:
    ShareScreenTest() {
        GameData::gamesFinished = 3;
        HaFConfig::shareTextImage = [this](const std::string& text, const Bitmap& image) {
            sharedText = text;
            _shared = image;
        };
    }

    // Gives all scenes the same background and an empty foreground, so that a test need not know
    // where the roulette stops. Scenes count from 1, and their file names carry leading zeros.
    // Call it before enter(), because the screen loads a picture once the roulette has ended.
    static void useForEveryScene(const Bytes& background) {
        assets::AssetCache files;
        for (int scene = 1; scene <= PhotoScenery::NUM_SCENES; ++scene) {
            const std::string digits = utils::StringUtils::addLeadingChars(std::to_string(scene), "0", 4);
            files["shareBgs/shareBG" + digits + ".png"] = background;
            files["shareFgs/shareFG" + digits + ".png"] = {};
        }
        assets::AssetManager::setAssetCache(files);
    }

    void enter(int ticks = SETTLE_TICKS) {
        manager().replaceScreen(composer);
        tickUntil([this] { return composer->isRunning(); });
        Ticker::tick(ticks);
    }

    flan::FlAnPlayer& player() { return *composer->_flAnPlayer; }
    int scene() { return player().getCurrentFrame("background"); }
    // A loaded picture puts another matrix on the background, so the identity means that the scene
    // drawn in the clip itself is showing.
    bool showsClipsScene() { return *player().getTransform("background") == Matrix{}; }
    Point bubble() { return player().getTransform("speechBubble")->apply(Point{}); }

    /// The lowest one that is not empty.
    gpu::QuadBatch& creature() {
        // Relies on the photo being the third child of the screen. The cast to a reference throws
        // if another kind of object stands there.
        const auto& photo = dynamic_cast<gpu::Sprite&>(*composer->graphic->children().at(2));
        for (const auto& child : photo.children()) {
            if (auto* batch = dynamic_cast<gpu::QuadBatch*>(child.get()); batch != nullptr && batch->numQuads() > 0) {
                return *batch;
            }
        }
        throw std::logic_error("no creature");
    }

    // The last picture is cleared first, so that a tap which shares nothing returns an empty
    // bitmap and not the picture from before.
    Bitmap share() {
        _shared = {};
        tap(SHARE);
        return _shared;
    }

    const std::shared_ptr<OpenShareScreen> composer = std::make_shared<OpenShareScreen>();
    std::string sharedText;

private:
    Bitmap _shared;
};

platform::Pixel pixelAt(const Bitmap& photo, Point stagePoint) {
    // The photo covers 688 stage units from (-344, -626) and is 1080 pixels wide, so (0, -280)
    // falls at about pixel (540, 543). A stage point outside that square has no pixel.
    const Point pixel = (stagePoint + Point{344, 626}) * (1080.0 / 688);
    return photo.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

TEST_F(ShareScreenTest, TheRouletteShowsThirteenScenesAndLoadsOnlyTheLast) {
    useForEveryScene(codec::encodePng(Bitmap(1000, 1000, MAGENTA)));
    enter(0);
    // The scene on show at the start counts as the first, so thirteen scenes mean twelve changes.
    // Until the last of them, the clip's own scenes must be seen.
    int shown = 1;
    for (int tick = 0; tick < 120; ++tick) {
        EXPECT_TRUE(shown == 13 || showsClipsScene());
        const int before = scene();
        Ticker::tick();
        shown += scene() != before ? 1 : 0;
    }
    EXPECT_EQ(shown, 13);
    EXPECT_FALSE(showsClipsScene());

    // A tap on the bubble closes it, which keeps it out of the point sampled next.
    tap(bubble());
    EXPECT_EQ(pixelAt(share(), {0, -280}), MAGENTA);
}

TEST_F(ShareScreenTest, TheSpeechButtonStopsTheRouletteAndLeavesTheBubbleMovable) {
    enter(5);
    tap(SPEECH);
    const int stoppedAt = scene();
    Ticker::tick(SETTLE_TICKS);
    EXPECT_EQ(scene(), stoppedAt);
    EXPECT_TRUE(showsClipsScene());

    // The drag aims beyond the photo's lower right corner at (344, 62), and the bubble is held
    // inside it.
    drag(bubble(), {355, 600});
    EXPECT_EQ(bubble(), (Point{220, -32}));
    // A tap beside the bubble leaves it open, a tap on it closes it, and the speech button brings
    // it back.
    tap({-100, -400});
    EXPECT_TRUE(player().getVisible("speechBubble"));
    tap(bubble());
    EXPECT_FALSE(player().getVisible("speechBubble"));
    tap(SPEECH);
    EXPECT_TRUE(player().getVisible("speechBubble"));
}

TEST_F(ShareScreenTest, DamagedPicturesLeaveTheClipsScenesAndTheButtonsLive) {
    useForEveryScene({1, 2, 3});
    enter();
    // One tap for each scene goes all the way round, and so crosses the step from 18 back to 1.
    for (int turn = 0; turn < PhotoScenery::NUM_SCENES; ++turn) {
        const int before = scene();
        tap(NEXT_SCENE);
        Ticker::tick(10);
        EXPECT_EQ(scene(), before == 18 ? 1 : before + 1);
        EXPECT_TRUE(showsClipsScene());
    }
    tap(CONTINUE);
    tickUntil([this] { return dynamic_cast<MenuScreen*>(screen()) != nullptr; });
}

TEST_F(ShareScreenTest, APictureThatArrivesAfterLeavingIsDropped) {
    useForEveryScene(codec::encodePng(Bitmap(1000, 1000, MAGENTA)));
    // An update before the screen has been entered must do no harm.
    composer->update();
    enter();
    const int before = scene();
    // Posted by hand so that the clock stops at the very tick on which the scene changes, while
    // its picture is still on the way.
    host.stage().postPointerDown(pixelOf(NEXT_SCENE));
    host.stage().postPointerUp(pixelOf(NEXT_SCENE));
    tickUntil([&] { return scene() != before; });

    manager().replaceScreen(std::make_shared<screens::GpuScreen>());
    Ticker::tick(10);
    composer->update();
    EXPECT_EQ(composer->graphic->numChildren(), 0U);
}

TEST_F(ShareScreenTest, TapsMirrorADinosaurAndThenBringTheNextAndDragsStayInThePhoto) {
    const auto withBone = std::make_shared<DinoLayout>(0, 0, 0);
    withBone->bones.push_back({1, 60, 0});
    // The two layouts differ by one bone and draw one and two quads, so 3 - pieces is the count of
    // the other one: a second tap must change the dinosaur, and a first must not.
    GameData::dinoLayouts2 = {std::make_shared<DinoLayout>(0, 0, 0), withBone};
    enter();

    for (int turn = 0; turn < 2; ++turn) {
        const std::size_t pieces = creature().numQuads();
        tap(creature().position());
        EXPECT_EQ(creature().scaleX(), -1);
        EXPECT_EQ(creature().numQuads(), pieces);
        tap(creature().position());
        EXPECT_EQ(creature().scaleX(), 1);
        EXPECT_EQ(creature().numQuads(), 3 - pieces);
    }

    // The target lies outside the photo, whose corner is at (-344, -626); the dinosaur is held 44
    // units inside on both axes. A drag must not count as a tap, so it stays unmirrored.
    drag(creature().position(), {-355, -635});
    EXPECT_EQ(creature().position(), (Point{-300, -582}));
    EXPECT_EQ(creature().scaleX(), 1);
    EXPECT_FALSE(player().getVisible("dragClip"));
}

TEST_F(ShareScreenTest, ThePhotoIsSquareAndOpaqueWithoutTheCloseMarkOrTheFlash) {
    GameData::latestScore = 57;
    enter(0);
    tap(SPEECH);
    // Taken right after the roulette is stopped, while the flash is still on the screen. The
    // sampled point near the left edge must look the same as in the later photo.
    const Bitmap duringFlash = share();
    Ticker::tick(SETTLE_TICKS);
    const Bitmap photo = share();

    EXPECT_EQ(sharedText, "I scored 57 in Hurlafossil!");
    ASSERT_EQ(photo.width(), 1080);
    ASSERT_EQ(photo.height(), 1080);
    EXPECT_EQ(pixelAt(duringFlash, {-339, 0}), pixelAt(photo, {-339, 0}));
    // The top byte is the alpha; 0xFE leaves room for a rounding error of one.
    EXPECT_TRUE(std::ranges::all_of(photo.pixels(), [](platform::Pixel pixel) { return pixel >> 24 >= 0xFE; }));
    // The red mark overlaps the white of the bubble here.
    EXPECT_EQ(pixelAt(photo, bubble() + Point{87, -59}), 0xFFFFFFFF);
    // The mark is left out of the photo but must still be there on the screen afterwards.
    EXPECT_TRUE(player().getVisible("speechBubble.close"));
}

} // namespace
} // namespace test
