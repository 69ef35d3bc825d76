#pragma once

#include "framework/apis/API.hpp"
#include "framework/screens/GpuScreen.hpp"
#include "game/HaFGameAndPlay.hpp"
#include "game/overlays/AbstractOverlay.hpp"
#include "platform/classic/Display.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/TempFolder.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace test {

using namespace com::marrowjet::haf;

/// The shipped root with a games service that answers only when the test does: by dispatching `api().onLogin`
/// and `achievements().onLoadAchievements`.
class ScriptedRoot : public HaFGameAndPlay {
public:
    [[nodiscard]] apis::AbstractAPI& api() const { return *_api; }
    [[nodiscard]] apis::AbstractAchievements& achievements() const { return *_achievements; }

private:
    struct SilentAchievements : apis::AbstractAchievements {
        Signal<bool>& loadAchievements() override { return onLoadAchievements; }
    };

    void createAPI() override {
        _api = std::make_shared<apis::AbstractAPI>();
        _achievements = std::make_shared<SilentAchievements>();
        _highscores = std::make_shared<apis::AbstractHighscores>();
    }
};

/// The game with its baked assets and an empty save, on the title screen, waiting for the sign-in.
class RunningGame {
public:
    explicit RunningGame(int width = 720, int height = 1280) : host(width, height) {
        platform::storage::LocalStore::setFolder(_dataFolder.path());
        _display = std::make_unique<classic::Display>(host.stage(), root);
        tickUntil([this] { return root->screenManager() && screen() && screen()->isRunning(); });
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() {
        platform::releaseNow();
        _display.reset();
        root.reset();
        platform::releaseNow();
    }

    template <typename Condition>
    static void tickUntil(Condition condition) {
        for (int ticks = 0; !condition(); ++ticks) {
            if (ticks == 3600) {
                throw std::runtime_error("waited a minute in vain");
            }
            platform::Ticker::tick();
        }
    }

    [[nodiscard]] screens::ScreenManager& manager() const { return *root->screenManager(); }
    [[nodiscard]] screens::GpuScreen* screen() const {
        return dynamic_cast<screens::GpuScreen*>(manager().currentScreen());
    }

    /// Whether the current screen shows an overlay of that class.
    template <typename Overlay>
    [[nodiscard]] bool shows() const {
        const auto isOne = [](const auto& child) { return dynamic_cast<const Overlay*>(child.get()) != nullptr; };
        return std::ranges::any_of(screen()->graphic->children(), isOne);
    }

    /// From design units, counted from the centre.
    [[nodiscard]] static Point pixelOf(Point at) {
        return resize::ResizableStage::stageCentre + at * resize::ResizableStage::scale;
    }

    /// In design units; takes three ticks.
    void tap(Point at) {
        host.stage().postPointerDown(pixelOf(at));
        host.stage().postPointerUp(pixelOf(at));
        platform::Ticker::tick(3);
    }

    /// Until a page that closes at any tap takes one.
    static void letPageSettle() {
        platform::Ticker::tick(static_cast<int>(std::lround(PageTap::SETTLING / platform::TICK)));
    }

    /// In one move, after which a third of a second passes.
    void drag(Point from, Point to) {
        host.stage().postPointerDown(pixelOf(from));
        platform::Ticker::tick();
        host.stage().postPointerMove(pixelOf(to));
        host.stage().postPointerUp(pixelOf(to));
        platform::Ticker::tick(20);
    }

    host::HeadlessHost host;
    std::shared_ptr<ScriptedRoot> root = std::make_shared<ScriptedRoot>();

private:
    TempFolder _dataFolder;
    std::unique_ptr<classic::Display> _display;
};

} // namespace test
