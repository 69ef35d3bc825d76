#pragma once

#include "platform/host/Cursors.hpp"

#include <SDL.h>

#include <memory>

namespace platform::host {

/// Makes the system cursor what the game has asked for.
class CursorKeeper {
public:
    void follow(const Cursors& wanted);

private:
    using Handle = std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)>;

    std::map<std::string, Handle> _made;
    std::string _shown{Cursors::AUTO};
};

} // namespace platform::host
