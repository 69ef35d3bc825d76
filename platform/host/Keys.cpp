/*
 * Translates key names and SDL key codes into the key codes that the stage's key events carry.
 * Both directions of lookup share one table for the named keys, while letters and digits are not
 * in it and are computed by characterCode. What neither knows gives nullopt.
 */
#include "platform/host/Keys.hpp"

#include "platform/host/sdl/KeyCodes.hpp"

#include <cctype>
#include <string>
#include <vector>

namespace platform::host {
namespace {

// One row of the table. `sdlToo` holds a second key that reports the same code, such as the right
// shift beside the left, and stays SDLK_UNKNOWN where there is none.
struct Key {
    NamedKey named;
    SDL_Keycode sdl;
    SDL_Keycode sdlToo = SDLK_UNKNOWN;
};

// clang-format off
constexpr Key KEYS[]{
    {{"backspace", 8}, SDLK_BACKSPACE}, {{"tab", 9}, SDLK_TAB}, {{"enter", 13}, SDLK_RETURN, SDLK_KP_ENTER},
    {{"shift", 16}, SDLK_LSHIFT, SDLK_RSHIFT}, {{"control", 17}, SDLK_LCTRL, SDLK_RCTRL},
    {{"alternate", 18}, SDLK_LALT, SDLK_RALT}, {{"caps_lock", 20}, SDLK_CAPSLOCK},
    {{"escape", KEY_ESCAPE}, SDLK_ESCAPE}, {{"space", 32}, SDLK_SPACE},
    {{"page_up", 33}, SDLK_PAGEUP}, {{"page_down", 34}, SDLK_PAGEDOWN}, {{"end", 35}, SDLK_END},
    {{"home", 36}, SDLK_HOME}, {{"insert", 45}, SDLK_INSERT}, {{"delete", 46}, SDLK_DELETE},
    {{"left", 37}, SDLK_LEFT}, {{"up", 38}, SDLK_UP}, {{"right", 39}, SDLK_RIGHT}, {{"down", 40}, SDLK_DOWN},
    {{"numpad_0", 96}, SDLK_KP_0}, {{"numpad_1", 97}, SDLK_KP_1}, {{"numpad_2", 98}, SDLK_KP_2},
    {{"numpad_3", 99}, SDLK_KP_3}, {{"numpad_4", 100}, SDLK_KP_4}, {{"numpad_5", 101}, SDLK_KP_5},
    {{"numpad_6", 102}, SDLK_KP_6}, {{"numpad_7", 103}, SDLK_KP_7}, {{"numpad_8", 104}, SDLK_KP_8},
    {{"numpad_9", 105}, SDLK_KP_9},
    {{"f1", 112}, SDLK_F1}, {{"f2", 113}, SDLK_F2}, {{"f3", 114}, SDLK_F3}, {{"f4", 115}, SDLK_F4},
    {{"f5", 116}, SDLK_F5}, {{"f6", 117}, SDLK_F6}, {{"f7", 118}, SDLK_F7}, {{"f8", 119}, SDLK_F8},
    {{"f9", 120}, SDLK_F9}, {{"f10", 121}, SDLK_F10}, {{"f11", 122}, SDLK_F11}, {{"f12", 123}, SDLK_F12},
    {{"semicolon", 186}, SDLK_SEMICOLON}, {{"equal", 187}, SDLK_EQUALS}, {{"comma", 188}, SDLK_COMMA},
    {{"minus", 189}, SDLK_MINUS}, {{"period", 190}, SDLK_PERIOD}, {{"slash", 191}, SDLK_SLASH},
    {{"menu", 256}, SDLK_MENU}, {{"back", 257}, SDLK_AC_BACK},
};
// clang-format on

std::optional<unsigned> characterCode(int character) {
    // The range comes first because std::isalnum is undefined for negative values other than EOF
    // and for those above an unsigned char, and SDL has key codes far beyond that. 'a' (97) gives
    // 65, '7' stays 55, and '-' gives nullopt.
    if (character < 0 || character > 127 || std::isalnum(character) == 0) {
        return std::nullopt;
    }
    return std::toupper(character);
}

} // namespace

std::span<const NamedKey> namedKeys() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const auto keys = [] {
        std::vector<NamedKey> list;
        for (const Key& key : KEYS) {
            list.push_back(key.named);
        }
        return list;
    }();
    return keys;
}

std::optional<unsigned> keyCodeOf(std::string_view name) {
    // No name in the table is a single character, so this path hides none of them.
    if (name.size() == 1) {
        return characterCode(name.front());
    }
    std::string lowered;
    // Taken as unsigned char, since std::tolower is undefined for most negative values, which a
    // plain char may hold.
    for (const unsigned char character : name) {
        lowered += static_cast<char>(std::tolower(character));
    }
    for (const NamedKey& key : namedKeys()) {
        if (key.name == lowered) {
            return key.code;
        }
    }
    return std::nullopt;
}

std::optional<unsigned> keyCodeFromSdl(SDL_Keycode key) {
    for (const Key& known : KEYS) {
        // Without the first test an unknown key would equal the empty `sdlToo` of the first row
        // and come out as backspace.
        if (key != SDLK_UNKNOWN && (key == known.sdl || key == known.sdlToo)) {
            return known.named.code;
        }
    }
    return characterCode(key);
}

} // namespace platform::host
