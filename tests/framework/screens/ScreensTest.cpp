/*
 * Runs a whole game without a window to check its start-up, the order of screen hooks, atlas
 * loading, allocations per frame and the frame clock. The test root, screens and transition append
 * to one shared log, which tests empty and compare, so the expected strings are exact orders of
 * calls. The fixture attaches the root to a 90 by 160 stage, and tests then move the game on by
 * ticking.
 */
#include "framework/apis/API.hpp"
#include "framework/assets/AssetManager.hpp"
#include "framework/assets/FileAssetSource.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/base/GpuGameBase.hpp"
#include "framework/screens/FrameTime.hpp"
#include "framework/screens/GpuScreen.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/classic/Display.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/Listening.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <utility>

namespace {

// Allocations are counted on the thread that sets this; the mixer's and the workers' go uncounted.
thread_local bool countsAllocations = false;
// Nothing resets this, so a second counted stretch on the same thread would have to clear it
// first.
thread_local int allocations = 0;

// The thread sanitizer's runtime must see every allocation, and allows no other `operator new` beside its own.
#ifdef HAF_SANITIZE_THREADS
constexpr bool CAN_COUNT_ALLOCATIONS = false;
#else
// The counted frames run in both builds; only the check of the count depends on this.
constexpr bool CAN_COUNT_ALLOCATIONS = true;
#endif

} // namespace

#ifndef HAF_SANITIZE_THREADS
// Replaces the global operator for the whole test program. malloc(0) may return null, which would
// look like a failure, hence at least one byte. The standard array form forwards here, so it is
// counted as well.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations += countsAllocations ? 1 : 0;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// The sanitizers' runtime has its own of each form, so every form that frees with `free` must allocate with `malloc`.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    allocations += countsAllocations ? 1 : 0;
    return std::malloc(size == 0 ? 1 : size);
}

[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t& /*unused*/) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
#endif

namespace com::pellbrook::screens {
namespace {

using platform::Ticker;
using texture::TextureManager;

constexpr platform::Pixel GREEN = 0xFF00FF00;

std::string calls;

// Empties the log as it reads it, so the next check sees only later calls.
std::string takeCalls() {
    return std::exchange(calls, "");
}

class Root : public base::GpuGameBase {
public:
    Root() : GpuGameBase(720, 1280, 960, 1280, false, false, false) {}

private:
    void init() override {
        step("init ", [this] { GpuGameBase::init(); });
    }
    void setupLocalAPI() override {
        step("api ", [this] { GpuGameBase::setupLocalAPI(); });
    }
    void setupGraphics() override {
        step("graphics ", [this] { GpuGameBase::setupGraphics(); });
    }
    void setupControls() override {
        step("controls ", [this] { GpuGameBase::setupControls(); });
    }
    void setupAudio() override {
        step("audio ", [this] { GpuGameBase::setupAudio(); });
    }
    void setupScreenManager() override {
        step("screens ", [this] { GpuGameBase::setupScreenManager(); });
    }
    void setupAssets() override {
        // Goes in ahead of the inherited step, so that step already finds a source. By now the
        // fixture has set the application folder.
        assets::AssetManager::setAssetSource(std::make_unique<assets::FileAssetSource>());
        step("assets ", [this] { GpuGameBase::setupAssets(); });
    }

    // Notes the name before the inherited step runs, so a step called from within another is
    // listed after it.
    static void step(const char* name, const Callback& inherited) {
        calls += name;
        inherited();
    }
};

/// Notes its hooks. With an atlas, it shows a green square of 200 units at the centre.
class Screen : public GpuScreen {
public:
    Screen(std::string name, bool hasAtlas) : _name(std::move(name)), _hasAtlas(hasAtlas) {
        shouldLoad = true;
        // The empty loading graphic gives tests a child of the root to count while a load is
        // pending.
        loadGraphicClass = [] { return std::make_shared<classic::Shape>(); };
    }

    void load() override {
        note("load");
        if (_hasAtlas) {
            // Queued ahead of the inherited load, which then has the atlas to deal with.
            addAtlasToAdd("square", "square", {"i"});
            addAtlasToLoad("square");
        }
        GpuScreen::load();
    }
    void enterStart(AbstractScreen* /*oldScreen*/) override {
        note("enterStart");
        if (_hasAtlas) {
            const auto image = graphic->add<gpu::Image>(TextureManager::getTextureFromAtlasByName("square", "i0"));
            image->setSize(200, 200);
            // The origin is the middle of the view, so moving back by half the size centres the
            // square.
            image->setPosition(-100, -100);
        }
    }
    // From here on, most hooks are noted after their inherited part, so anything that part logs
    // comes first.
    void unload() override { GpuScreen::unload(), note("unload"); }
    void enterFinish(AbstractScreen* old) override { GpuScreen::enterFinish(old), note("enterFinish"); }
    void exitStart(AbstractScreen* next) override { GpuScreen::exitStart(next), note("exitStart"); }
    void exitFinish(AbstractScreen* /*newScreen*/) override { note("exitFinish"); }
    void addToDisplay(bool addToTop) override { GpuScreen::addToDisplay(addToTop), note("add"); }
    void removeFromDisplay() override { GpuScreen::removeFromDisplay(), note("remove"); }

    // Opens the inherited lifetime, so a test can tie a timer to the screen.
    Lifetime& lifetime() { return _lifetime; }

private:
    void note(const char* hook) const { calls += _name + "." + hook + " "; }

    std::string _name;
    bool _hasAtlas;
};

/// Takes five ticks for each half.
class Wipe : public AbstractTransition {
public:
    explicit Wipe(bool overlap) { _overlap = overlap; }

    // The swap leads on to continueTransition, which waits out the second half. The bars in the
    // log mark the swap at tick 5 and the end at tick 10.
    void play(std::shared_ptr<AbstractScreen> from, std::shared_ptr<AbstractScreen> to) override {
        AbstractTransition::play(from, to);
        _lifetime.after(platform::TICK * 5, [this] { calls += "| ", swap(); });
    }

private:
    void continueTransition() override {
        _lifetime.after(platform::TICK * 5, [this] { calls += "| ", onTransitionComplete(); });
    }
};

// Members are destroyed in reverse, so the display goes before the root and the stage, and the
// folder goes last.
struct ScreensTest : testing::Test {
    ScreensTest() {
        // Comes first, since attaching the root at the end of this constructor already logs its
        // first steps. The files and folders have to be in place by then too.
        calls.clear();
        folder.write("square.xml", R"(<atlas><region name="i0" x="0" y="0" width="8" height="8"/></atlas>)");
        folder.write("square.png", platform::asText(codec::encodePng(Bitmap(8, 8, GREEN))));
        storage::setApplicationFolder(folder.path());
        storage::LocalStore::setFolder(folder.path());
        display.emplace(headless.stage(), root);
    }

    // Lets the start-up finish and drops its notes, so a test's log begins with its own screens.
    // The manager is fetched only after the step that sets it up.
    ScreenManager& start() {
        Ticker::tick(2);
        takeCalls();
        return *root->screenManager();
    }

    test::TempFolder folder;
    host::HeadlessHost headless{90, 160};
    std::shared_ptr<Root> root = std::make_shared<Root>();
    std::optional<classic::Display> display;
};

TEST_F(ScreensTest, TheStartUpWaitsForTheFirstSizeAndRunsOnce) {
    EXPECT_EQ(takeCalls(), "init api ");
    Ticker::tick(2);
    // A later size must not run the steps again, or they would show twice in the log.
    headless.stage().resize(100, 160);
    Ticker::tick(2);
    EXPECT_EQ(takeCalls(), "graphics controls assets audio screens ");
    // The scale is 160 / 1280 = 0.125, so a stage 100 wide shows 800 units.
    EXPECT_EQ(ScreenManager::screenWidth, 800);
    EXPECT_FALSE(apis::API::api->isLoggedIn);
}

TEST_F(ScreensTest, AScreenEntersOnceItsAtlasHasLoadedAndFreesItOnLeaving) {
    ScreenManager& manager = start();
    manager.pushScreen(std::make_shared<Screen>("a", true));
    EXPECT_EQ(takeCalls(), "a.add a.load ");
    EXPECT_EQ(root->numChildren(), 1);

    int ticks = 0;
    // The load may take a varying number of ticks, hence the loop; its limit keeps a failed load
    // from hanging the test.
    while (!TextureManager::hasLoadedAtlas("square") && ticks < 5) {
        Ticker::tick();
        ++ticks;
    }
    EXPECT_EQ(takeCalls(), "") << "the tick that uploads the last texture leaves the screen for the next";
    Ticker::tick();
    EXPECT_EQ(takeCalls(), "a.enterStart a.enterFinish ");
    EXPECT_EQ(root->numChildren(), 0);
    const Bitmap frame = headless.capture();
    // At scale 0.125 the 200 units become 25 pixels around the centre (45, 80), from 32.5 to 57.5
    // across, so 55 is inside and 60 outside.
    EXPECT_EQ(frame.at(55, 90), GREEN);
    EXPECT_NE(frame.at(60, 90), GREEN);

    manager.replaceScreen(std::make_shared<Screen>("b", false));
    // No tick comes in between: without a transition, the old screen and its atlas go during the
    // call itself.
    EXPECT_FALSE(TextureManager::hasAddedAtlas("square"));
}

TEST_F(ScreensTest, HooksComeInOrder) {
    struct Case {
        bool hasTransition;
        bool overlap;
        const char* order;
    };
    // Overlap decides whether the new screen comes in before the old one goes. Either way the old
    // one's exitStart is first and the new one's enterFinish last.
    const Case cases[]{
        {false, false, "a.exitStart a.remove a.exitFinish a.unload b.add b.load b.enterStart b.enterFinish "},
        {false, true, "a.exitStart b.add b.load b.enterStart a.remove a.exitFinish a.unload b.enterFinish "},
        {true, false, "a.exitStart | a.remove a.exitFinish a.unload b.add b.load b.enterStart | b.enterFinish "},
        {true, true, "a.exitStart | b.add b.load b.enterStart | a.remove a.exitFinish a.unload b.enterFinish "},
    };
    ScreenManager& manager = start();
    for (const Case& c : cases) {
        manager.clear();
        auto first = std::make_shared<Screen>("a", false);
        const std::weak_ptr<Screen> watched = first;
        // The old screen is gone by tick 10 at the latest, so this timer, due at tick 15, must end
        // with it. The 20 ticks below would otherwise log "late".
        first->lifetime().after(platform::TICK * 15, [] { calls += "late "; });
        // Gives up the test's own pointer, so the weak one tells when the manager lets the screen
        // go.
        manager.pushScreen(std::exchange(first, nullptr));
        takeCalls();

        manager.replaceScreen(std::make_shared<Screen>("b", false),
                              c.hasTransition ? std::make_shared<Wipe>(c.overlap) : nullptr, true, c.overlap);
        EXPECT_FALSE(watched.expired()) << "a screen may be replacing itself";
        Ticker::tick(20);
        EXPECT_EQ(takeCalls(), c.order);
        EXPECT_TRUE(watched.expired());
        EXPECT_TRUE(manager.currentScreen()->isRunning());
        EXPECT_EQ(manager.currentOperation(), ScreenManager::Operation::NONE);
    }
}

TEST_F(ScreensTest, AScreenMayMoveOnAsItComesIn) {
    struct Passing : AbstractScreen {
        void enterFinish(AbstractScreen* /*oldScreen*/) override {
            // Runs while the push is still under way, so the manager is asked for a new change
            // from within the current one.
            screenManager()->replaceScreen(std::make_shared<Screen>("b", false), std::make_shared<Wipe>(false));
        }
    };
    ScreenManager& manager = start();
    manager.pushScreen(std::make_shared<Passing>());
    Ticker::tick(20);
    EXPECT_TRUE(takeCalls().ends_with("b.enterFinish "));
}

TEST_F(ScreensTest, PoppingReturnsToTheScreenBelowAndThenToNone) {
    ScreenManager& manager = start();
    const auto below = std::make_shared<Screen>("a", false);
    below->runInBackground = true;
    manager.pushScreen(below);
    manager.pushScreen(std::make_shared<Screen>("b", false));
    EXPECT_EQ(manager.screenBelow(), below.get());
    takeCalls();

    manager.popScreen();
    // There is no a.load, since the covered screen stayed loaded.
    EXPECT_EQ(takeCalls(), "b.exitStart b.remove b.exitFinish b.unload a.add a.enterStart a.enterFinish ");
    // Nothing is left below at this point, and the second pop finds no screen at all; neither may
    // fail.
    manager.removeScreenBelow();
    manager.popScreen();
    manager.popScreen();
    EXPECT_EQ(manager.currentScreen(), nullptr);
}

TEST_F(ScreensTest, AFrameAllocatesNothingWhileScreensChangeAndMusicCrossFades) {
    ScreenManager& manager = start();
    audio::Audio::music = std::make_unique<audio::AudioTrack>();
    audio::Audio::music->playLongAudioSound(test::steadySound(0.5, 0));
    audio::Audio::music->playLongAudioSound(test::steadySound(0, 0.5), 1, Seconds(1));
    manager.pushScreen(std::make_shared<Screen>("a", false));
    manager.replaceScreen(std::make_shared<Screen>("b", false), std::make_shared<Wipe>(false));
    // The swap comes at tick 5 and the end at tick 10, so tick 7 falls where both screens are
    // held. The cross-fade of one second is still running as well.
    Ticker::tick(7);
    ASSERT_NE(manager.previousScreen(), nullptr) << "both screens are updated halfway through the change";

    countsAllocations = true;
    for (int frame = 0; frame < 30; ++frame) {
        // Called directly, not through the ticker, so the count covers the manager's update alone
        // and no tick ends the transition meanwhile.
        manager.update();
    }
    // Switched off before the checks, which may allocate themselves.
    countsAllocations = false;
    if (CAN_COUNT_ALLOCATIONS) {
        EXPECT_EQ(allocations, 0);
    }
    // No tick passed between the updates, yet the difference reads 1, not 0.
    EXPECT_EQ(FrameTime::timeDiffInt(), 1);
    // The track is static and would otherwise outlive this test.
    audio::Audio::music.reset();
}

TEST_F(ScreensTest, TheFrameClockLosesNoTimeAndSkipsWhatPassedBeforeAReset) {
    start();
    int total = 0;
    for (int i = 0; i < 60; ++i) {
        Ticker::tick();
        total += FrameTime::timeDiffInt();
    }
    // Sixty ticks make a second, so each lasts about 16.67 ms and the whole numbers must carry the
    // remainder over. Cut to 16 every time, they would total only 960.
    EXPECT_EQ(total, 1000);
    FrameTime::reset();
    Ticker::tick();
    // Without the reset this tick would read about 0.017 seconds; after it, just one millisecond
    // is reported.
    EXPECT_EQ(FrameTime::timeDiffNum(), 0.001);
}

} // namespace
} // namespace com::pellbrook::screens
