/*
 * Translates SDL's input events into calls on the stage. Mouse positions are scaled from window
 * units to stage units, keys go through keyCodeFromSdl, and pad buttons and axes are looked up by
 * SDL's number in the tables below. Pads are opened as SDL announces them and held in _pads by
 * instance id, the same id under which the stage knows them.
 */
#include "platform/host/sdl/InputFeed.hpp"

#include "platform/host/sdl/KeyCodes.hpp"

#include <algorithm>
#include <array>

namespace platform::host {
namespace {

// Both in the order of SDL's own numbering.
constexpr std::array PAD_BUTTONS{"action_down", "action_right", "action_left",      "action_up",         "select",
                                 "menu",        "start",        "stick_left_press", "stick_right_press", "lb",
                                 "rb",          "dpad_up",      "dpad_down",        "dpad_left",         "dpad_right"};
// The position in the table is the meaning: axis 4 is "lt". Inserting or reordering a name would
// shift the ones after it.
constexpr std::array PAD_AXES{"stick_left_x", "stick_left_y", "stick_right_x", "stick_right_y", "lt", "rt"};

/// The desktop's keys for full screen: F11, and Alt with Enter.
bool togglesFullscreen(const SDL_Keysym& key) {
    const bool isEnter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (isEnter && (key.mod & KMOD_ALT) != 0);
}

const char* padType(SDL_GameController* pad) {
    switch (SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return "linux/xbox360";
    case SDL_CONTROLLER_TYPE_PS3:
        return "linux/ps3";
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return "linux/ps4";
    default:
        return "linux/genericGamepad";
    }
}

} // namespace

InputFeed::InputFeed(SDL_Window* window, Stage& stage) : _window(window), _stage(stage) {
    // SDL reports the first finger as the mouse, which is just what the stage wants.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window forward is meant for what it lands on.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    // The result is also what the destructor goes by, so the subsystem is quit only if it was
    // started here.
    _stage.gamepads.isSupported = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

InputFeed::~InputFeed() {
    // Pads have to be closed while the controller subsystem is still running.
    _pads.clear();
    if (_stage.gamepads.isSupported) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void InputFeed::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        _stage.postPointerMove(toStage(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        onMouseButton(event.button);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        onKey(event.key);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, while in the other controller events it is the instance
        // id; openPad turns the one into the other.
        openPad(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        _pads.erase(event.cdevice.which);
        _stage.gamepads.remove(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // The table has 15 names, so a button numbered 15 or above is dropped rather than read
        // past the end.
        if (event.cbutton.button < PAD_BUTTONS.size()) {
            _stage.gamepads.change(event.cbutton.which, PAD_BUTTONS[event.cbutton.button],
                                   event.cbutton.state == SDL_PRESSED ? 1 : 0);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis < PAD_AXES.size()) {
            _stage.gamepads.change(event.caxis.which, PAD_AXES[event.caxis.axis],
                                   std::max(-1.0, event.caxis.value / double{SDL_JOYSTICK_AXIS_MAX}));
        }
        break;
    default:
        break;
    }
}

void InputFeed::onMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        // The desktop tells of the focus some time after the click that gave it, and the click comes first.
        _stage.setActive(true);
        _stage.postPointerDown(toStage(event.x, event.y));
    } else if (_stage.isActive()) {
        _stage.postPointerUp(toStage(event.x, event.y));
    }
}

void InputFeed::onKey(const SDL_KeyboardEvent& event) {
    if (togglesFullscreen(event.keysym)) {
        // Key repeats are skipped, so holding F11 toggles once. This only flips the stage's flag;
        // WindowKeeper::follow makes the request on the next turn.
        if (event.state == SDL_PRESSED && event.repeat == 0) {
            _stage.isFullscreen = !_stage.isFullscreen;
        }
        return;
    }
    const auto code = keyCodeFromSdl(event.keysym.sym);
    if (code && event.state == SDL_PRESSED) {
        _stage.postKeyDown(*code);
    } else if (code) {
        _stage.postKeyUp(*code);
    }
}

void InputFeed::openPad(int index) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    // A pad that is already open is neither opened nor added to the stage a second time.
    if (_pads.contains(id)) {
        return;
    }
    if (SDL_GameController* pad = SDL_GameControllerOpen(index)) {
        _pads.emplace(id, PadHandle(pad, SDL_GameControllerClose));
        _stage.gamepads.add({id, padType(pad)});
    }
}

Point InputFeed::toStage(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    // Mouse positions come in window units and the stage is measured in drawable pixels. With a
    // window 800 wide and a stage 1600 wide the factor is 2, so x = 100 becomes 200. The width's
    // factor serves both axes, and the lower limit of 1 prevents a division by zero.
    const double pixelsPerUnit = static_cast<double>(_stage.width()) / std::max(width, 1);
    return {x * pixelsPerUnit, y * pixelsPerUnit};
}

} // namespace platform::host
