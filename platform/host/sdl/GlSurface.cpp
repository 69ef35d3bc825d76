#include "platform/host/sdl/GlSurface.hpp"

#include "platform/core/Heap.hpp"

#include <stdexcept>
#include <string_view>

namespace platform::host {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

} // namespace

std::unique_ptr<GlSurface> GlSurface::onDisplay(const std::string& title, int width, int height) {
    // Left to itself, SDL switches off the desktop's screen lock and its compositor for as long as the window is open.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto surface = std::make_unique<GlSurface>();
    surface->startVideo();
    // With no display SDL falls back to drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        throw std::runtime_error("No display to open a window on");
    }
    surface->open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return surface;
}

std::unique_ptr<GlSurface> GlSurface::offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so Ctrl-C must not become one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto surface = std::make_unique<GlSurface>();
    surface->startVideo();
    surface->open("", 1, 1, 0);
    return surface;
}

GlSurface::~GlSurface() {
    _context.reset();
    _window.reset();
    if (_isVideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GlSurface::startVideo() {
    prepareHeap(); // before the driver starts its threads
    _isVideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_isVideoStarted) {
        fail("No display to open a window on");
    }
}

void GlSurface::open(const std::string& title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        fail("OpenGL ES 3 is not available");
    }
}

} // namespace platform::host
