#pragma once

#include "platform/host/Stage.hpp"

#include <SDL.h>

#include <map>
#include <memory>

namespace platform::host {

/// Passes SDL's mouse, finger, key and pad events to the stage. F11 and Alt+Enter toggle full screen instead.
class InputFeed {
public:
    InputFeed(SDL_Window* window, Stage& stage);
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;
    ~InputFeed();

    void handle(const SDL_Event& event);

private:
    using PadHandle = std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>;

    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void openPad(int index);
    [[nodiscard]] Point toStage(int x, int y) const;

    SDL_Window* _window;
    Stage& _stage;
    std::map<SDL_JoystickID, PadHandle> _pads;
};

} // namespace platform::host
