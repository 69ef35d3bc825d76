#include "platform/host/sdl/WindowKeeper.hpp"

#include "platform/host/sdl/Surfaces.hpp"

#include <algorithm>
#include <cmath>

namespace platform::host {
namespace {

/// A desktop tells of a resize only afterwards, and fights a correction made during the drag: wait for a pause.
constexpr Milliseconds RESIZE_PAUSE{300};
/// Room for the title bar, whose height is unknown until the window is shown.
constexpr double TITLE_BAR = 48;
constexpr int MIN_SIDE = 180;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

Point sizeOf(const Rect& rect) {
    return {std::round(rect.width), std::round(rect.height)};
}

Rect shrunkToFit(Rect bounds, const Rect& area) {
    const double factor = std::min({1.0, area.width / bounds.width, area.height / bounds.height});
    bounds.width *= factor;
    bounds.height *= factor;
    return bounds;
}

} // namespace

WindowKeeper::WindowKeeper(SDL_Window* window, Stage& stage) : _window(window), _stage(stage) {
    SDL_SetWindowMinimumSize(_window, MIN_SIDE, MIN_SIDE);
    _stage.window.emplace().bounds = _applied = actualBounds();
    readDisplay();
}

void WindowKeeper::follow() {
    if (!_isShown) {
        show();
    }
    if (_resizedAt && Clock::wall() - *_resizedAt > RESIZE_PAUSE) {
        offerResize();
    }
    if (_stage.window->bounds != _applied) {
        applyBounds();
    }
    if (_stage.isFullscreen != _isFullscreen) {
        _isFullscreen = _stage.isFullscreen;
        SDL_SetWindowFullscreen(_window, _isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void WindowKeeper::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _resizedAt = Clock::wall();
        reportSize();
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        readDisplay();
        reportSize();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _stage.setActive(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        _stage.setActive(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        _stage.setActive(_stage.isActive() || SDL_GetKeyboardFocus() == _window);
        break;
    default:
        break;
    }
}

void WindowKeeper::show() {
    _isShown = true;
    const Rect area = usableArea();
    const Rect size = shrunkToFit(_stage.window->bounds, area);
    _stage.window->bounds = Rect::centred(size.width, size.height).translated(area.centre());
    applyBounds();
    if (!_stage.window->icon.isEmpty()) {
        SDL_SetWindowIcon(_window, toSurface(_stage.window->icon).get());
    }
    SDL_ShowWindow(_window);
    reportSize(); // without a window manager no event would
}

void WindowKeeper::applyBounds() {
    const Rect bounds = shrunkToFit(_stage.window->bounds, usableArea());
    SDL_SetWindowSize(_window, whole(bounds.width), whole(bounds.height));
    if (bounds.topLeft() != _applied.topLeft()) {
        SDL_SetWindowPosition(_window, whole(bounds.x), whole(bounds.y));
    }
    _stage.window->bounds = _applied = bounds;
}

void WindowKeeper::offerResize() {
    _resizedAt.reset();
    ResizingEvent event{{}, _applied, actualBounds()};
    _stage.window->bounds = _applied = event.after;

    const bool isImposed = (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0;
    if (isImposed || sizeOf(event.after) == sizeOf(event.before) || sizeOf(event.after) == _refusedSize) {
        return;
    }
    _stage.window->bounds = event.before;
    _stage.window->onResizing.dispatch(event);
    if (event.isDefaultPrevented) {
        _refusedSize = sizeOf(event.after);
    } else {
        _stage.window->bounds = event.after;
    }
}

void WindowKeeper::readDisplay() {
    const int display = SDL_GetWindowDisplayIndex(_window);
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(display, &mode);
    // SDL may cut 59.94 down to 59.
    _refreshRate = mode.refresh_rate == 59 ? 59.94 : mode.refresh_rate;
    if (float dots = 0; SDL_GetDisplayDPI(display, &dots, nullptr, nullptr) == 0 && dots > 0) {
        _stage.dotsPerInch = dots;
    }
}

void WindowKeeper::reportSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    _stage.resize(width, height);
}

Rect WindowKeeper::actualBounds() const {
    SDL_Rect bounds{};
    SDL_GetWindowPosition(_window, &bounds.x, &bounds.y);
    SDL_GetWindowSize(_window, &bounds.w, &bounds.h);
    return {1.0 * bounds.x, 1.0 * bounds.y, 1.0 * bounds.w, 1.0 * bounds.h};
}

Rect WindowKeeper::usableArea() const {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window), &area) != 0 || area.h < MIN_SIDE) {
        return _stage.window->bounds;
    }
    return {1.0 * area.x, area.y + TITLE_BAR, 1.0 * area.w, area.h - TITLE_BAR};
}

} // namespace platform::host
