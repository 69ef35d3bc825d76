#include "platform/sound/detail/Device.hpp"

#include "platform/sound/Format.hpp"

#include <SDL.h>

namespace platform::sound {
namespace {

/// 12 ms: under a tick, so a hit is heard with its picture.
constexpr Uint16 BUFFER_FRAMES = 512;

} // namespace

Result<std::unique_ptr<Device>> Device::open(Fill fill) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Error{SDL_GetError()};
    }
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
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace platform::sound
