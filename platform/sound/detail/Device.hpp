#pragma once

#include "platform/core/Result.hpp"

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace platform::sound {

/// SDL's sound system, up for as long as the object lives. Meanwhile it hears the system tell of devices that come
/// and go, on whatever thread the system tells it.
class SoundSystem {
public:
    /// The sound libraries' own complaints go to the verbose lines, not to standard error.
    [[nodiscard]] static Result<std::unique_ptr<SoundSystem>> start();

    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    /// True when a device for output has come since the last call.
    [[nodiscard]] bool takeNewDevice() { return _hasNewDevice.exchange(false); }
    /// True when the device of this id has gone since the last call.
    [[nodiscard]] bool takeLostDevice(std::uint32_t id);

private:
    SoundSystem() = default;
    static int onEvent(void* self, SDL_Event* event);

    std::atomic<bool> _hasNewDevice = false;
    std::atomic<std::uint32_t> _lostDevice = 0;
};

/// The default sound device, open for as long as the object lives. The sound system must outlive it.
class Device {
public:
    /// Fills a buffer of output. Called on the device's own thread.
    using Fill = std::function<void(std::span<float>)>;

    [[nodiscard]] static Result<std::unique_ptr<Device>> open(Fill fill);

    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    [[nodiscard]] std::uint32_t id() const { return _id; }

private:
    explicit Device(Fill fill) : _fill(std::move(fill)) {}

    Fill _fill;
    std::uint32_t _id = 0;
};

} // namespace platform::sound
