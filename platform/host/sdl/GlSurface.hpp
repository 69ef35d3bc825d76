#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace platform::host {

/// SDL's video system with one hidden window, whose GL ES 3 context is current.
/// Making one raises an error, fit to show to the user, when there is no display or no GL.
class GlSurface {
public:
    [[nodiscard]] static std::unique_ptr<GlSurface> onDisplay(const std::string& title, int width, int height);
    [[nodiscard]] static std::unique_ptr<GlSurface> offscreen();

    GlSurface() = default;
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    [[nodiscard]] SDL_Window* window() const { return _window.get(); }

private:
    void startVideo();
    void open(const std::string& title, int width, int height, Uint32 flags);

    bool _isVideoStarted = false;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, SDL_GL_DeleteContext};
};

} // namespace platform::host
