/*
 * Turns the cursor name that the stage currently wants into an SDL cursor, made on first use and
 * then kept by name, so switching back and forth creates nothing new.
 */
#include "platform/host/sdl/CursorKeeper.hpp"

#include "platform/host/sdl/Surfaces.hpp"

namespace platform::host {
namespace {

SDL_Cursor* createCursor(const Cursors& cursors) {
    const std::string& name = cursors.current();
    if (const Cursors::Picture* picture = cursors.find(name)) {
        // The temporary surface lives until this call returns, which is enough because SDL copies
        // the pixels.
        return SDL_CreateColorCursor(toSurface(picture->bitmap).get(), static_cast<int>(picture->hotspot.x),
                                     static_cast<int>(picture->hotspot.y));
    }
    const bool isHand = name == Cursors::BUTTON || name == Cursors::HAND;
    return SDL_CreateSystemCursor(isHand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
}

} // namespace

void CursorKeeper::follow(const Cursors& wanted) {
    SDL_ShowCursor(wanted.isVisible() ? SDL_ENABLE : SDL_DISABLE);
    if (_shown == wanted.current()) {
        return;
    }
    _shown = wanted.current();
    if (!_made.contains(_shown)) {
        _made.emplace(_shown, Handle(createCursor(wanted), SDL_FreeCursor));
    }
    SDL_SetCursor(_made.at(_shown).get());
}

} // namespace platform::host
