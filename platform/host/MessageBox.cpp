/*
 * Shows SDL's own message boxes, one that only tells and one that asks, and holds up the caller
 * until the box is closed.
 */
#include "platform/host/MessageBox.hpp"

#include <SDL.h>

#include <array>

namespace platform::host {

namespace {

// The button ids that SDL hands back in `answer`.
enum Answer : int { GIVE_UP, RETRY };

} // namespace

void showMessageBox(const std::string& title, const std::string& text) {
    // Without a display this fails at once, which leaves standard error to tell it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

bool askToRetry(const std::string& title, const std::string& text, const std::string& retry,
                const std::string& giveUp) {
    const std::array buttons{
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, GIVE_UP, giveUp.c_str()},
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, RETRY, retry.c_str()},
    };
    const SDL_MessageBoxData box{
        .flags = SDL_MESSAGEBOX_WARNING,
        .window = nullptr,
        .title = title.c_str(),
        .message = text.c_str(),
        .numbuttons = static_cast<int>(buttons.size()),
        .buttons = buttons.data(),
        .colorScheme = nullptr,
    };
    int answer = GIVE_UP;
    // True needs both a box that could be shown and a press of the retry button. Escape picks
    // GIVE_UP and Return picks RETRY; a box closed without a button reports neither id.
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == RETRY;
}

} // namespace platform::host
