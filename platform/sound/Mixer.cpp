#include "platform/sound/Mixer.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/sound/Format.hpp"
#include "platform/sound/detail/Device.hpp"
#include "platform/sound/detail/Limiter.hpp"
#include "platform/sound/detail/Voice.hpp"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace platform::sound {
namespace {

class Engine {
public:
    Engine() {
        _channels.reserve(Mixer::MAX_PLAYBACKS);
        Ticker::onBetweenFrames.add(_lifetime, [this] { tick(); });
    }

    bool openDevice() {
        _isWanted = true;
        if (_device) {
            return true;
        }
        if (_isMissing && !_system->takeNewDevice()) {
            return false;
        }
        return takeDevice();
    }

    void closeDevice() {
        _isWanted = false;
        _device.reset();
        if (!_isMissing) {
            _system.reset();
        }
    }

    PlaybackHandle play(SoundHandle sound, const PlayOptions& options) {
        if (!sound || _channels.size() == Mixer::MAX_PLAYBACKS) {
            return nullptr;
        }
        const auto voice = std::make_shared<Voice>(std::move(sound), options);
        auto playback = std::make_shared<Playback>(voice);
        const std::scoped_lock lock(_mutex);
        _channels.push_back({voice, playback});
        return playback;
    }

    void reset() {
        closeDevice();
        onOutput.removeAll();
        const std::scoped_lock lock(_mutex);
        for (const Channel& channel : _channels) {
            channel.voice->stop();
        }
        _channels.clear();
        _limiter = Limiter();
    }

    [[nodiscard]] std::size_t playingCount() const {
        return std::ranges::count_if(_channels, [](const Channel& channel) { return channel.playback->isPlaying(); });
    }

    Signal<std::span<const float>> onOutput;

private:
    enum class Pace { Device, GameClock };

    struct Channel {
        std::shared_ptr<Voice> voice;
        PlaybackHandle playback;
    };

    void tick() {
        if (_device && _system->takeLostDevice(_device->id())) {
            _device.reset();
            goSilent("the device is gone", std::move(_system));
        }
        // While the game wants to be heard, a device that comes is taken now rather than at the next openDevice.
        if (!_device && _isWanted && _isMissing && _system->takeNewDevice()) {
            takeDevice();
        }
        if (!_device) {
            followGameClock();
        }
        while (const PlaybackHandle ended = takeFinished()) {
            ended->onEnd.dispatch();
        }
    }

    bool takeDevice() {
        // From the start: a new device may have come with a sound server that was not there before.
        _system.reset();
        auto system = SoundSystem::start();
        if (!system) {
            return goSilent(system.error().message, nullptr);
        }
        auto device = Device::open([this](std::span<float> output) { mix(output, Pace::Device); });
        if (!device) {
            return goSilent(device.error().message, std::move(*system));
        }
        _system = std::move(*system);
        _device = std::move(*device);
        _isMissing = false;
        _isSilenceTold = false;
        return true;
    }

    void followGameClock() {
        if (onOutput.hasListeners()) {
            std::array<float, FRAMES_PER_TICK * OUTPUT_CHANNELS> output{};
            mix(output, Pace::GameClock);
            onOutput.dispatch(output);
            return;
        }
        for (const Channel& channel : _channels) {
            channel.voice->skip(FRAMES_PER_TICK);
        }
    }

    void mix(std::span<float> output, Pace pace) {
        std::ranges::fill(output, 0.0F);
        const std::scoped_lock lock(_mutex);
        for (const Channel& channel : _channels) {
            // A device cannot wait for a tune's samples, so there the tune waits instead.
            if (pace == Pace::GameClock || channel.voice->sound().isDecoded()) {
                channel.voice->mixInto(output);
            }
        }
        _limiter.process(output);
    }

    /// Says so once until a device opens. While `system` lives it listens for a new device, and only then is one
    /// looked for again: without a sound card each attempt costs time and, in some sound libraries, lines of output.
    bool goSilent(const std::string& why, std::unique_ptr<SoundSystem> system) {
        trace("[Mixer.openDevice] No sound:", why);
        if (!std::exchange(_isSilenceTold, true)) {
            warn("No sound device; playing silently");
        }
        _system = std::move(system);
        _isMissing = _system != nullptr;
        return false;
    }

    /// Frees finished channels up to the first that played to its end, and answers that one's playback.
    PlaybackHandle takeFinished() {
        while (true) {
            const auto found =
                std::ranges::find_if(_channels, [](const Channel& channel) { return channel.voice->isFinished(); });
            if (found == _channels.end()) {
                return nullptr;
            }
            const Channel finished = *found;
            const std::scoped_lock lock(_mutex);
            _channels.erase(found);
            if (!finished.voice->wasStopped()) {
                return finished.playback;
            }
        }
    }

    // Only the game's thread changes the channels, so only the changes and the mixing take the lock.
    std::mutex _mutex;
    std::vector<Channel> _channels;
    Limiter _limiter;
    Lifetime _lifetime;
    /// Between openDevice and closeDevice: the game wants to be heard.
    bool _isWanted = false;
    bool _isMissing = false;
    bool _isSilenceTold = false;
    // Last, so that the device's thread has ended before the rest goes, and the device before its system.
    std::unique_ptr<SoundSystem> _system;
    std::unique_ptr<Device> _device;
};

/// Made on first use, when it starts to listen to the ticks.
bool isEngineMade = false;

Engine& engine() {
    static Engine instance;
    isEngineMade = true;
    return instance;
}

} // namespace

bool Mixer::openDevice() {
    return engine().openDevice();
}

void Mixer::closeDevice() {
    engine().closeDevice();
}

PlaybackHandle Mixer::play(SoundHandle sound, const PlayOptions& options) {
    return engine().play(std::move(sound), options);
}

void Mixer::reset() {
    if (isEngineMade) {
        engine().reset();
    }
}

std::size_t Mixer::playingCount() {
    return engine().playingCount();
}

Signal<std::span<const float>>& Mixer::onOutput() {
    return engine().onOutput;
}

} // namespace platform::sound
