#include "platform/host/sdl/WindowKeeper.hpp"

#include "platform/host/sdl/Surfaces.hpp"

#include <algorithm>
#include <cmath>

namespace platform::host {
namespace {

/// A desktop tells of a resize only afterwards, and fights a correction made during the drag: wait for a pause.
constexpr Milliseconds RESIZE_PAUSE{300};
/// Room for the title bar until the window manager tells of its frame, once the window is shown.
constexpr double TITLE_BAR = 48;
/// A window manager that has not answered a request for full screen by then will not: it may even have gone.
constexpr Milliseconds ANSWER_TIME{1000};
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

/// As large as `wanted` or as fits into `area`, in its middle.
Rect fittedInto(const Rect& wanted, const Rect& area) {
    const Rect size = shrunkToFit(wanted, area);
    return Rect::centred(size.width, size.height).translated(area.centre());
}

/// As large as `bounds` or as fits into `area`, moved as little as it takes to lie inside.
Rect keptInside(const Rect& bounds, const Rect& area) {
    Rect kept = shrunkToFit(bounds, area);
    kept.x = std::max(area.x, std::min(kept.x, area.right() - kept.width));
    kept.y = std::max(area.y, std::min(kept.y, area.bottom() - kept.height));
    return kept;
}

} // namespace

WindowKeeper::WindowKeeper(SDL_Window* window, Stage& stage)
    : _window(window), _stage(stage), _manager(window), _frame{0, TITLE_BAR, 0, 0} {
    SDL_SetWindowMinimumSize(_window, MIN_SIDE, MIN_SIDE);
    _stage.window.emplace().bounds = _applied = _asked = actualBounds();
    readDisplay();
}

void WindowKeeper::follow() {
    if (!_isShown) {
        show();
    }
    if (_resizedAt && Clock::wall() - *_resizedAt > RESIZE_PAUSE) {
        offerResize();
    }
    if (_stage.window->bounds != _applied && !isImposed()) {
        applyBounds();
    }
    if (_stage.isFullscreen != _isFullscreen) {
        _isFullscreen = _stage.isFullscreen;
        _askedAt = Clock::wall();
        _manager.setFullscreen(_isFullscreen, _applied);
    }
    if (_askedAt) {
        awaitAnswer();
    }
}

void WindowKeeper::handle(const SDL_WindowEvent& event) {
    learnFrame();
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        readState();
        _resizedAt = Clock::wall();
        reportSize();
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        readState();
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
        readState();
        _stage.setActive(_stage.isActive() || SDL_GetKeyboardFocus() == _window);
        break;
    default:
        break;
    }
}

void WindowKeeper::show() {
    _isShown = true;
    _wanted = _stage.window->bounds;
    _stage.window->bounds = fittedInto(_wanted, usableArea());
    applyBounds();
    if (!_stage.window->icon.isEmpty()) {
        SDL_SetWindowIcon(_window, toSurface(_stage.window->icon).get());
    }
    SDL_ShowWindow(_window);
    learnFrame();
    readState();
    reportSize(); // without a window manager no event would
}

void WindowKeeper::learnFrame() {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // Zero all round is what SDL says until it knows, and also all that a bare X server can say.
    if (_isFrameKnown || !_isShown || SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0 ||
        top + left + bottom + right == 0) {
        return;
    }
    _isFrameKnown = true;
    _frame = {1.0 * left, 1.0 * top, 1.0 * right, 1.0 * bottom};
    if (isImposed()) {
        return; // it goes back to its bounds when it leaves full screen or the maximised state
    }
    // Where the window was placed without knowing the frame, it now has the room that the frame leaves. Where the
    // player has moved or resized it by then, that is where it stays.
    _stage.window->bounds = _isResizedByPlayer || !isWhereAsked() ? keptInside(actualBounds(), usableArea())
                                                                  : fittedInto(_wanted, usableArea());
    applyBounds();
}

bool WindowKeeper::isWhereAsked() const {
    const Rect actual = actualBounds();
    const Point moved = actual.topLeft() - _asked.topLeft();
    const bool isInPlace = moved == Point{} || moved == Point{_frame.left, _frame.top};
    return isInPlace && sizeOf(actual) == sizeOf(_asked);
}

void WindowKeeper::applyBounds() {
    const Rect bounds = shrunkToFit(_stage.window->bounds, usableArea());
    SDL_SetWindowSize(_window, whole(bounds.width), whole(bounds.height));
    if (bounds.topLeft() != _applied.topLeft()) {
        SDL_SetWindowPosition(_window, whole(bounds.x), whole(bounds.y));
    }
    _stage.window->bounds = _applied = _asked = bounds;
}

void WindowKeeper::offerResize() {
    _resizedAt.reset();
    if (isImposed()) {
        return; // the window keeps the bounds to come back to
    }
    ResizingEvent event{{}, _applied, actualBounds()};
    _stage.window->bounds = _applied = event.after;
    if (sizeOf(event.after) == sizeOf(event.before) || sizeOf(event.after) == _refusedSize) {
        return;
    }
    _isResizedByPlayer = true;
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

void WindowKeeper::awaitAnswer() {
    // Only here is a request given up, so that full screen is never given up without the window covering the
    // display instead.
    if (Clock::wall() - *_askedAt > ANSWER_TIME) {
        if (_isFullscreen && !_manager.state().isFullscreen) {
            _manager.coverDisplay();
        }
        _askedAt.reset();
    }
    readState();
}

void WindowKeeper::readState() {
    _state = _manager.state();
    if (!_askedAt || _state.isFullscreen == _isFullscreen) {
        _askedAt.reset();
        _isFullscreen = _stage.isFullscreen = _state.isFullscreen;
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
    return Rect::fromEdges(area.x + _frame.left, area.y + _frame.top, area.x + area.w - _frame.right,
                           area.y + area.h - _frame.bottom);
}

} // namespace platform::host
