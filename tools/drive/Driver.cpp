/*
 * Runs the game headless, one tick at a time, and turns points in design units into stage pixels.
 * Each input method posts its event to the stage and then ticks, so the event is queued before the
 * tick that follows it. Members are built in the order data folder, host, game and destroyed in
 * reverse, so the folder is locked before the game exists and is let go only after it has gone.
 */
#include "tools/drive/Driver.hpp"

#include "framework/base/GameBase.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/Desktop.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tools/drive/Progress.hpp"

#include <cstdlib>

namespace drive {
namespace {

using com::pellbrook::base::GameBase;

constexpr int START_UP_TICKS = 60;

// The inverse of `fromStage`. With a stage centre of (360, 640) and a scale of 0.5, the point
// (100, -40) becomes (410, 620).
Point toStage(Point point) {
    return GameBase::stageCentre + point * GameBase::scale;
}

} // namespace

Driver::DataFolder::DataFolder(const std::filesystem::path& wanted) {
    if (wanted.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "hurlafossil-drive-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("Couldn't make a temporary folder");
        }
        _temporary = pattern;
    }
    const std::filesystem::path& folder = wanted.empty() ? _temporary : wanted;
    // The lock is taken before `LocalStore` is pointed at the folder, so a second run on the same
    // folder fails here without reaching its saves.
    _lock = platform::storage::FolderLock::take(folder);
    if (!_lock) {
        throw std::runtime_error("Hurlafossil is already running with its saves in " + folder.string());
    }
    platform::storage::LocalStore::setFolder(folder);
    platform::host::Desktop::confineTo(folder);
}

Driver::DataFolder::~DataFolder() {
    // As the game's own end does: what failed is tried once more, and the folder is let go once the disk has it all.
    for (const platform::storage::Unsaved& unsaved : platform::storage::LocalStore::keepAtEnd()) {
        platform::warn("[Driver] Progress could not be kept:", unsaved.name + ":",
                       platform::storage::describe(unsaved.trouble));
    }
    _lock.reset();
    std::error_code ignored;
    // Only a folder made by the constructor is removed; one that the caller named stays. The error
    // code keeps a failed removal from throwing out of the destructor.
    if (!_temporary.empty()) {
        std::filesystem::remove_all(_temporary, ignored);
    }
}

Driver::Driver(const Options& options)
    : _options(options),
      _dataFolder(options.dataFolder),
      _host(options.width, options.height),
      _game(_host.stage(), options.isOffline) {
    platform::Random::seed(options.seed);
    if (!options.progress.empty()) {
        // The save is read in the last step of the start-up, a moment before the first screen comes.
        tickUntil([] { return GameBase::base->screenManager() != nullptr; }, START_UP_TICKS);
        startFrom(options.progress);
    }
}

void Driver::tick(int count) {
    for (int i = 0; i < count && stage().isActive() && !platform::host::Application::isExiting(); ++i) {
        onBeforeTick.dispatch();
        platform::Ticker::tick();
        onAfterTick.dispatch();
    }
}

bool Driver::tickUntil(const std::function<bool()>& condition, int limit) {
    // The condition is asked before each tick, so one that already holds costs no tick. It is
    // asked again after the loop, so it must bear repeated calls.
    for (int i = 0; i < limit && !condition(); ++i) {
        tick();
    }
    return condition();
}

void Driver::down(Point point) {
    _pointer = point;
    stage().postPointerDown(toStage(point));
    tick();
}

void Driver::up() {
    stage().postPointerUp(toStage(_pointer));
    tick();
}

void Driver::tap(Point point) {
    move(point);
    down(point);
    up();
}

void Driver::move(Point point, int ticks) {
    const Point start = _pointer;
    for (int step = 1; step <= ticks; ++step) {
        // Each step is reckoned from the start, not from the step before, so rounding does not
        // pile up. From x 0 to 100 in 4 ticks the pointer stands at 25, 50, 75 and 100.
        _pointer = start + (point - start) * step / ticks;
        stage().postPointerMove(toStage(_pointer));
        tick();
    }
}

void Driver::key(unsigned keyCode) {
    stage().postKeyDown(keyCode);
    stage().postKeyUp(keyCode);
    tick();
}

Point Driver::fromStage(Point pixels) {
    return (pixels - GameBase::stageCentre) / GameBase::scale;
}

} // namespace drive
