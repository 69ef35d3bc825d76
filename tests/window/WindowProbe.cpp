// Opens a window as the game does, fills it with teal, and prints what the stage reports until Escape is pressed.

#include "framework/resize/WindowResize.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/Keys.hpp"
#include "platform/host/WindowHost.hpp"

int main() {
    using namespace platform;
    using com::pellbrook::resize::WindowResize;

    host::WindowHost window("Probe", 784, 100);
    host::Stage& stage = window.stage();
    WindowResize::addWindow(&*stage.window, 0.75);
    WindowResize::adjustSize(*stage.window);

    gpu::Display display(stage);
    display.setBackgroundColour(0x1FA58C);
    display.start();

    Lifetime lifetime;
    stage.onResize.add(lifetime, [&stage] { warn("size", stage.width(), stage.height()); });
    stage.onClick.add(lifetime, [](const auto& event) { warn("click", event.position.x, event.position.y); });
    stage.onKeyDown.add(lifetime, [](const auto& event) {
        warn("key", event.keyCode);
        if (event.keyCode == host::KEY_ESCAPE) {
            host::Application::exit();
        }
    });
    window.run();
}
