#pragma once

#include "tests/support/RunningGame.hpp"

#include <gtest/gtest.h>

namespace test {

/// Updates its overlays every frame, running or not, as the menus do.
struct Opener : screens::GpuScreen {
    void update() override {
        for (const auto& child : gpu::Sprite::Children(graphic->children())) {
            static_cast<AbstractOverlay&>(*child).update();
        }
    }
};

/// The running game on an empty screen, with a log of the signals that overlays give.
class OverlayFixture : public testing::Test, protected RunningGame {
protected:
    OverlayFixture() {
        manager().replaceScreen(std::make_shared<Opener>());
        platform::Ticker::tick();
    }

    Callback note(const std::string& event) {
        return [this, event] { events += event + ";"; };
    }

    template <typename Dialog, typename... Arguments>
    Dialog& open(Arguments... arguments) {
        Dialog& dialog = *screen()->graphic->add<Dialog>(arguments...);
        tickUntil([&] { return dialog.hasLoaded(); });
        return dialog;
    }

    std::string events;
    Lifetime lifetime;
};

} // namespace test
