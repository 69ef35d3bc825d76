/*
 * Queues the pointer and key input that a host posts and hands it to the listeners during the
 * ticker's input step. Pointer events go first to the stoppable signals, and what passes those is
 * told again as touches. Size and activity changes skip the queue and are dispatched at once.
 */
#include "platform/host/Stage.hpp"

#include "platform/core/Ticker.hpp"

#include <utility>

namespace platform::host {
namespace {

// The event is one copy shared by all listeners, so a stop set by one ends the dispatch and makes
// the result false.
template <typename EventType>
bool propagate(const Signal<EventType&>& signal, EventType event) {
    signal.dispatchUntil([&event] { return event.isStopped; }, event);
    return !event.isStopped;
}

} // namespace

Stage::Stage(int width, int height) : _width(width), _height(height) {
    Ticker::onInput.add(_lifetime, [this] { deliverInput(); });
}

void Stage::postPointerMove(Point position) {
    // Only neighbouring moves merge: Move, Move, Down becomes Move, Down, while a move after the
    // press stays behind it.
    if (!_input.empty() && _input.back().kind == Input::Kind::Move) {
        _input.pop_back();
    }
    _input.push_back({Input::Kind::Move, position});
}

void Stage::resize(int width, int height) {
    if (width <= 0 || height <= 0 || (_isSizeReported && width == _width && height == _height)) {
        return;
    }
    _width = width;
    _height = height;
    _isSizeReported = true;
    onResize.dispatch();
}

void Stage::setActive(bool active) {
    if (active == _isActive) {
        return;
    }
    _isActive = active;
    if (active) {
        onActivate.dispatch();
        return;
    }
    // Key releases stay queued, so that a key already reported as down still gets its onKeyUp.
    std::erase_if(_input, [](const Input& input) { return input.kind != Input::Kind::KeyUp; });
    release(false);
    onDeactivate.dispatch();
}

void Stage::deliverInput() {
    // Reports the initial size before any input; once a size has been reported, this call returns
    // without dispatching.
    resize(_width, _height);
    while (!_input.empty()) {
        // Copied and popped before dispatching, since a listener may change the queue, for example
        // through setActive.
        const Input input = _input.front();
        _input.pop_front();
        switch (input.kind) {
        case Input::Kind::Move:
            _pointer = input.position;
            move();
            break;
        case Input::Kind::KeyDown:
            propagate(onKeyDown, KeyEvent{{}, input.keyCode});
            break;
        case Input::Kind::KeyUp:
            propagate(onKeyUp, KeyEvent{{}, input.keyCode});
            break;
        // Click areas look once per frame, so each press and release gets a frame to itself.
        case Input::Kind::Down:
            _pointer = input.position;
            press();
            return;
        case Input::Kind::Up:
            _pointer = input.position;
            release(true);
            return;
        }
    }
}

void Stage::move() {
    // A touch that has begun follows the pointer even when a listener stops the move. Hover needs
    // an unstopped move and no press, so a press that was stopped yields neither.
    const bool passed = notify(onPointerMove);
    if (_isTouching) {
        onTouch.dispatch({TouchPhase::Moved, _pointer});
    } else if (passed && !_isPointerDown) {
        onTouch.dispatch({TouchPhase::Hover, _pointer});
    }
}

void Stage::press() {
    if (std::exchange(_isPointerDown, true)) {
        return;
    }
    _isTouching = notify(onPointerDown);
    if (_isTouching) {
        onTouch.dispatch({TouchPhase::Began, _pointer});
    }
}

void Stage::release(bool clicks) {
    // The flag is cleared before anyone is told, so a listener that deactivates the stage cannot
    // cause a second release.
    if (!std::exchange(_isPointerDown, false)) {
        return;
    }
    notify(onPointerUp);
    if (clicks) {
        notify(onClick);
    }
    if (std::exchange(_isTouching, false)) {
        onTouch.dispatch({TouchPhase::Ended, _pointer});
    }
}

bool Stage::notify(const Signal<PointerEvent&>& signal) const {
    return propagate(signal, PointerEvent{{}, _pointer});
}

} // namespace platform::host
