/*
 * Plays runs with a chosen number of finished games and checks which hint pages appear, how they
 * fade, and that closing reports once and unloads their atlas. The page is looked up afresh in the
 * screen's display tree at each question, so a null result means that none is attached at that
 * moment. Pages load and fade over several ticks; the tests therefore wait with awaitPage before
 * they look at a page, and let FADE_TICKS pass before they judge a fade.
 */
#include "framework/texture/TextureManager.hpp"
#include "game/overlays/TutorialOverlay.hpp"
#include "tests/game/play/RunFixture.hpp"

namespace test {
namespace {

using Page = TutorialOverlay::Page;
using texture::TextureManager;

constexpr const char* HINT_ATLAS = "tutorialOverlay";
// Enough ticks for a whole fade in either direction, while half as many must leave the page
// strictly between hidden and full.
constexpr int FADE_TICKS = 24;

class Hints : public RunFixture {
protected:
    /// The hint page that the level shows, if any.
    [[nodiscard]] TutorialOverlay* page() const { return find(*screen()->graphic); }

    // Searches depth first and returns the first page met, or null if the tree holds none.
    static TutorialOverlay* find(gpu::DisplayObject& object) {
        if (auto* const page = dynamic_cast<TutorialOverlay*>(&object)) {
            return page;
        }
        if (auto* const sprite = dynamic_cast<gpu::Sprite*>(&object)) {
            for (const auto& child : sprite->children()) {
                if (TutorialOverlay* const page = find(*child)) {
                    return page;
                }
            }
        }
        return nullptr;
    }

    /// By the pointer, as a player would: the bone of the upper left slot onto the head at home.
    void screwOnABone() {
        constexpr Point SLOT{-280, 390};
        constexpr Point ON_THE_HEAD{-90, 420};
        constexpr int STEPS = 20;
        host.stage().postPointerDown(pixelOf(SLOT));
        tick(1);
        for (int step = 1; step <= STEPS; ++step) {
            // The double keeps the fraction from being cut to zero before the last step. Step 10,
            // for example, moves to (-280, 390) + (190, 30) * 0.5 = (-185, 405).
            host.stage().postPointerMove(pixelOf(SLOT + (ON_THE_HEAD - SLOT) * (step / double(STEPS))));
            tick(1);
        }
        tick(10);
        host.stage().postPointerUp(pixelOf(ON_THE_HEAD));
        tick(3);
    }

    void awaitPage(Page wanted) {
        tickUntil([this, wanted] { return page() != nullptr && page()->page() == wanted && page()->hasLoaded(); });
    }

    /// Of the page's clip, which lies in a sprite that keeps its picture.
    static double alphaOf(const TutorialOverlay& page) {
        // A cast to a reference throws if the page is built otherwise, so the alpha of some other
        // object cannot be read by mistake.
        const auto& holder = dynamic_cast<const gpu::Sprite&>(*page.children().front());
        return holder.children().front()->alpha();
    }

    Lifetime _listening;
};

TEST_F(Hints, TeachTheFirstRunToBuildAimAndAvoidAndUnloadEachClosedPage) {
    startRun(0);
    awaitPage(Page::Build);
    TutorialOverlay* const first = page();

    screwOnABone();
    ASSERT_EQ(level().workshop().currentDinosaur()->bones.size(), 1U);
    EXPECT_EQ(page(), first) << "the aim page turns over the build page";
    EXPECT_EQ(first->page(), Page::Aim);

    clearField();
    land(NEITHER);
    tickUntil([this] { return page() == nullptr; });
    // The atlas goes with the closed page, so the avoid page has to load it again.
    EXPECT_FALSE(TextureManager::hasLoadedAtlas(HINT_ATLAS));

    awaitPage(Page::Avoid);
    clearField();
    // The first dinosaur still lies at NEITHER, so the second is put 250 further down, at (250,
    // -200), also clear of both zones.
    land(NEITHER + Point{0, 250});
    awaitTurn();
    tick(FADE_TICKS);
    EXPECT_EQ(page(), nullptr) << "the avoid page is the last";
}

TEST_F(Hints, ShowTheSecondRunOnePageAndLaterRunsNone) {
    startRun(1);
    awaitPage(Page::SecondRun);
    clearField();
    land(NEITHER);
    awaitTurn();
    tick(FADE_TICKS);
    EXPECT_EQ(page(), nullptr);

    startRun(2);
    awaitTurn();
    tick(FADE_TICKS);
    EXPECT_EQ(page(), nullptr);
}

TEST_F(Hints, FadeFromWhereTheyStandAndCloseOnce) {
    startRun(0);
    awaitPage(Page::Build);
    TutorialOverlay& shown = *page();
    tick(FADE_TICKS);
    EXPECT_EQ(alphaOf(shown), 1);

    shown.hide();
    tick(FADE_TICKS);
    EXPECT_EQ(alphaOf(shown), 0);
    shown.show();
    tick(FADE_TICKS);
    EXPECT_EQ(alphaOf(shown), 1) << "a page set down again is back in full";

    shown.hide();
    tick(FADE_TICKS / 2);
    const double halfway = alphaOf(shown);
    ASSERT_GT(halfway, 0);
    ASSERT_LT(halfway, 1);
    int closed = 0;
    // Shares ownership, so that the page can still be questioned after it has left the screen.
    const auto closing = std::dynamic_pointer_cast<TutorialOverlay>(shown.shared_from_this());
    closing->onClose.add(_listening, [&closed] { ++closed; });
    closing->close();
    closing->show(); // too late to keep it
    // One tick on, the fade must have continued down from its halfway value, neither jumping back
    // to full nor rising because of show().
    tick(1);
    EXPECT_LT(alphaOf(*closing), halfway);
    tick(FADE_TICKS);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closing->parent(), nullptr);
    EXPECT_EQ(page(), nullptr);
}

TEST_F(Hints, NeverShowAPageClosedBeforeItsPicturesArrive) {
    startRun(3);
    awaitTurn();
    // The third run and later ones show no hint, so the atlas is not there yet and the page below
    // must still wait for it when it is closed.
    ASSERT_FALSE(TextureManager::hasLoadedAtlas(HINT_ATLAS));
    int closed = 0;
    const auto early = screen()->graphic->add<TutorialOverlay>(Page::Avoid, [&closed] { ++closed; });
    ASSERT_FALSE(early->hasLoaded());
    early->hide();
    early->close();
    tick(60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(early->hasLoaded());
    EXPECT_TRUE(early->children().empty());
    EXPECT_EQ(early->parent(), nullptr);
    EXPECT_FALSE(TextureManager::hasLoadedAtlas(HINT_ATLAS));
}

} // namespace
} // namespace test
