#pragma once

#include "game/Launch.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/storage/FolderLock.hpp"

#include <filesystem>
#include <optional>

namespace drive {

using platform::Point;

struct Options {
    std::uint64_t seed = 1;
    int width = 720;
    int height = 1280;
    /// Empty for a temporary folder. Saved pictures go there too.
    std::filesystem::path dataFolder;
    bool isOffline = false;
    /// One of `progressNames()` to start from, or empty for what the data folder holds.
    std::string progress;
};

/// The real game with no window, on the game clock, played through pointer and key events alone.
/// Points are in design units from the stage's centre. One per process.
class Driver {
public:
    explicit Driver(const Options& options);

    /// Does nothing while the stage is inactive or once the game has quit, just as the window would not.
    void tick(int count = 1);
    /// Ticks until the condition holds, at most `limit` times, and tells whether it does.
    bool tickUntil(const std::function<bool()>& condition, int limit);

    // Each takes a tick.
    void down(Point point);
    void up();
    /// Hovers, presses and releases.
    void tap(Point point);
    /// In a straight line, a step per tick.
    void move(Point point, int ticks = 1);
    void key(unsigned keyCode);

    [[nodiscard]] platform::host::Stage& stage() { return _host.stage(); }
    [[nodiscard]] platform::host::HeadlessHost& host() { return _host; }
    [[nodiscard]] const Options& options() const { return _options; }
    /// From stage pixels to design units.
    [[nodiscard]] static Point fromStage(Point pixels);

    /// Sent around every tick, for those who measure.
    platform::Signal<> onBeforeTick;
    platform::Signal<> onAfterTick;

private:
    /// Points the game at its data folder, and removes a temporary one afterwards.
    class DataFolder {
    public:
        explicit DataFolder(const std::filesystem::path& wanted);
        DataFolder(const DataFolder&) = delete;
        DataFolder& operator=(const DataFolder&) = delete;
        ~DataFolder();

    private:
        std::filesystem::path _temporary;
        std::optional<platform::storage::FolderLock> _lock;
    };

    Options _options;
    DataFolder _dataFolder;
    platform::host::HeadlessHost _host;
    com::marrowjet::haf::Launch _game;
    Point _pointer;
};

} // namespace drive
