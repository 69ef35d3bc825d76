#include "platform/host/MessageBox.hpp"

#include <SDL.h>

namespace platform::host {

void showMessageBox(const std::string& title, const std::string& text) {
    // Without a display this fails at once, which leaves standard error to tell it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace platform::host
