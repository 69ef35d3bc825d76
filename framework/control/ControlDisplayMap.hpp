#pragma once

#include <functional>
#include <map>
#include <string>

namespace com::pellbrook::control {

/// From a control's name to the frame of the prompt clip that pictures it. Maps are told apart by their address.
using PromptMap = std::map<std::string, int, std::less<>>;

/// The frames of the prompt clip, and one map of them for each kind of device.
class ControlDisplayMap {
public:
    /// The letters follow in order, up to 26.
    static constexpr int KEY_A = 1;
    static constexpr int KEY_UP = 27;
    static constexpr int KEY_DOWN = 28;
    static constexpr int KEY_LEFT = 29;
    static constexpr int KEY_RIGHT = 30;
    /// Each pad has four frames: the lower, the right, the left and the upper button.
    static constexpr int GAMEPAD_A = 31;
    static constexpr int XBOX_A = 35;
    static constexpr int PLAYSTATION_CROSS = 39;
    static constexpr int TOUCH = 43;
    static constexpr int REWIND = 44;
    static constexpr int PLAY_PAUSE = 45;
    static constexpr int FAST_FORWARD = 46;
    static constexpr int REMOTE_BACK = 47;
    static constexpr int REMOTE_OK = 48;

    static const PromptMap MAP_KEYBOARD;
    static const PromptMap MAP_TOUCH;
    static const PromptMap MAP_GAMEPAD;
    static const PromptMap MAP_XBOX;
    static const PromptMap MAP_PLAYSTATION;
    static const PromptMap MAP_TV_REMOTE;
};

} // namespace com::pellbrook::control
