#include "platform/sound/detail/Device.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/sound/Format.hpp"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace platform::sound {
namespace {

/// 12 ms: under a tick, so a hit is heard with its picture.
constexpr Uint16 BUFFER_FRAMES = 512;
constexpr std::size_t LONGEST_COMPLAINT = 512;

/// ALSA prints every step of a failure on standard error by itself, eight lines for a missing card.
void onAlsaError(const char* file, int line, const char* function, int /*error*/, const char* format, ...) {
    if (!Diagnostics::isVerbose()) {
        return;
    }
    std::array<char, LONGEST_COMPLAINT> text{};
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(text.data(), text.size(), format, values);
    va_end(values);
    trace("[SoundSystem.start] ALSA:", file, line, function, text.data());
}

} // namespace

Result<std::unique_ptr<SoundSystem>> SoundSystem::start() {
    // SDL loads the same library, so the handler is what it gets.
    static std::once_flag quietened;
    std::call_once(quietened, [] { snd_lib_error_set_handler(onAlsaError); });

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Error{SDL_GetError()};
    }
    std::unique_ptr<SoundSystem> system(new SoundSystem);
    // Devices found while starting are not news.
    SDL_AddEventWatch(onEvent, system.get());
    return system;
}

SoundSystem::~SoundSystem() {
    SDL_DelEventWatch(onEvent, this);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundSystem::takeLostDevice(std::uint32_t id) {
    std::uint32_t lost = id;
    return _lostDevice.compare_exchange_strong(lost, 0);
}

int SoundSystem::onEvent(void* self, SDL_Event* event) {
    auto& system = *static_cast<SoundSystem*>(self);
    const bool isOutput = event->adevice.iscapture == 0;
    if (event->type == SDL_AUDIODEVICEADDED && isOutput) {
        system._hasNewDevice = true;
    } else if (event->type == SDL_AUDIODEVICEREMOVED && isOutput) {
        system._lostDevice = event->adevice.which;
    }
    return 1;
}

Result<std::unique_ptr<Device>> Device::open(Fill fill) {
    std::unique_ptr<Device> device(new Device(std::move(fill)));

    SDL_AudioSpec format{};
    format.freq = SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = OUTPUT_CHANNELS;
    format.samples = BUFFER_FRAMES;
    format.userdata = device.get();
    format.callback = [](void* self, Uint8* buffer, int size) {
        static_cast<Device*>(self)->_fill({reinterpret_cast<float*>(buffer), size / sizeof(float)});
    };
    device->_id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device->_id == 0) {
        return Error{SDL_GetError()};
    }
    SDL_PauseAudioDevice(device->_id, 0);
    return device;
}

Device::~Device() {
    if (_id != 0) {
        SDL_CloseAudioDevice(_id);
    }
}

} // namespace platform::sound
