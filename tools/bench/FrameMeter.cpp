/*
 * Hooks into a driver's ticks and gathers their costs in a reading until that is taken. A hook
 * before each tick notes the starting values, and afterTick turns them into a cost, updates the
 * maxima and on some ticks has drawBoth time the game's drawing and the floor's. The frames go to
 * one of two lists, depending on whether the screen is changing.
 */
#include "tools/bench/FrameMeter.hpp"

#include "framework/base/GameBase.hpp"
#include "platform/core/Background.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/gpu/Texture.hpp"
#include "tools/drive/Script.hpp"

#include <sstream>

namespace bench {
namespace {

/// Odd, since clips move on every other tick.
constexpr int TICKS_PER_DRAWN_FRAME = 3;

bool isScreenChanging() {
    using com::pellbrook::screens::ScreenManager;
    const ScreenManager* manager = com::pellbrook::base::GameBase::base->screenManager();
    return manager != nullptr && manager->currentOperation() != ScreenManager::Operation::NONE;
}

} // namespace

FrameMeter::FrameMeter(drive::Driver& driver) : _driver(driver) {
    driver.onBeforeTick.add(_lifetime, [this] {
        _waitedBefore = platform::Background::timeWaited();
        // This clock counts the processor time of the calling thread alone, so the workers' time
        // is left out.
        _tickWatch = Stopwatch(CLOCK_THREAD_CPUTIME_ID);
    });
    driver.onAfterTick.add(_lifetime, [this] { afterTick(); });
}

void FrameMeter::play(const std::string& script, bool watches) {
    _watches = watches;
    std::istringstream lines(script);
    std::ostringstream output;
    drive::runScript(_driver, lines, output);
}

FrameMeter::Reading FrameMeter::takeReading() {
    // Leaves an empty reading behind, so the maxima start afresh too.
    return std::exchange(_reading, {});
}

void FrameMeter::afterTick() {
    Cost tick = _tickWatch.cost();
    // A driven tick waits for the workers, but a window's does not.
    tick.elapsed -= (platform::Background::timeWaited() - _waitedBefore).count();
    Cost& worst = _reading.worstTick;
    // Each maximum is kept for itself, so the two may come from different ticks.
    worst = {std::max(worst.elapsed, tick.elapsed), std::max(worst.processor, tick.processor)};
    _reading.textureBytes = std::max(_reading.textureBytes, platform::gpu::Texture::totalBytes());

    if (platform::Clock::ticks() % TICKS_PER_DRAWN_FRAME != 0) {
        return;
    }
    if (isScreenChanging()) {
        drawBoth(tick, _reading.changing);
    } else if (_watches) {
        drawBoth(tick, _reading.atRest);
        _reading.drawCalls = std::max(_reading.drawCalls, platform::gpu::Display::current()->drawCalls());
    }
}

void FrameMeter::drawBoth(const Cost& tick, Frames& frames) {
    // Workers still busy would compete with the drawing for the processor and distort the
    // comparison.
    platform::Background::waitForWorkers();
    const Stopwatch game;
    _driver.host().draw();
    // The two lists get one entry each per call, so equal indices belong to the same moment.
    frames.game.push_back(tick + game.cost());

    const Stopwatch floor;
    _floor.draw(_driver.stage().framebuffer);
    frames.floor.push_back(floor.cost());
}

} // namespace bench
