/*
 * Fills the prompt maps during static initialisation, the letters and pad buttons by counting up
 * from a first frame.
 */
#include "framework/control/ControlDisplayMap.hpp"

namespace com::pellbrook::control {
namespace {

PromptMap withLetters(PromptMap map) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // 'c' gets 1 + 2 = 3 and 'z' gets 26, just below `KEY_UP`.
        map.emplace(std::string(1, letter), ControlDisplayMap::KEY_A + letter - 'a');
    }
    return map;
}

PromptMap padButtons(int first) {
    // The order must match the clip's frames: from `XBOX_A`, 35 is down, 36 right, 37 left and 38
    // up.
    return {{"action_down", first}, {"action_right", first + 1}, {"action_left", first + 2}, {"action_up", first + 3}};
}

} // namespace

const PromptMap ControlDisplayMap::MAP_KEYBOARD =
    withLetters({{"up", KEY_UP}, {"down", KEY_DOWN}, {"left", KEY_LEFT}, {"right", KEY_RIGHT}});
const PromptMap ControlDisplayMap::MAP_TOUCH{{"mouse", TOUCH}};
const PromptMap ControlDisplayMap::MAP_GAMEPAD = padButtons(GAMEPAD_A);
const PromptMap ControlDisplayMap::MAP_XBOX = padButtons(XBOX_A);
const PromptMap ControlDisplayMap::MAP_PLAYSTATION = padButtons(PLAYSTATION_CROSS);
const PromptMap ControlDisplayMap::MAP_TV_REMOTE{{"next", REMOTE_OK}, {"back", REMOTE_BACK}};

} // namespace com::pellbrook::control
