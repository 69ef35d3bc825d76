#pragma once

#include "platform/host/Stage.hpp"

#include <memory>
#include <string>

namespace platform::host {

/// The desktop window and the main loop.
class WindowHost {
public:
    /// Raises an error when there is no display or no GL. The window appears with the first frame.
    WindowHost(const std::string& title, int width, int height);
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
    ~WindowHost();

    [[nodiscard]] Stage& stage();

    /// Ticks and draws until the window is closed or Application::exit is called. Rests while inactive.
    void run();

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace platform::host
