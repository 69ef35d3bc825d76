#include "game/audio/SoundDevice.hpp"

#include "platform/core/Ticker.hpp"
#include "platform/sound/Recorder.hpp"
#include "tests/support/CapturedLines.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace com::marrowjet::haf {
namespace {

using platform::Ticker;
using platform::sound::Recorder;

/// The sound library as on a machine without a sound card until `plugIn`, which tells of a device as the sound
/// system would and lets the next attempt find one.
class SoundCard {
public:
    SoundCard() {
        std::ofstream(_noDevices).put('\n');
        setenv("ALSA_CONFIG_PATH", _noDevices.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "alsa", 1);
    }
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard() {
        unsetenv("ALSA_CONFIG_PATH");
        unsetenv("SDL_AUDIODRIVER");
    }

    void plugIn() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_Event event{};
        event.type = SDL_AUDIODEVICEADDED;
        SDL_PushEvent(&event);
    }

private:
    std::string _noDevices = testing::TempDir() + "sound-device-none.conf";
};

/// True while the mixer has a device: it then sends no output of its own at a tick.
bool isHeard(Recorder& recorder) {
    recorder.clear();
    Ticker::tick();
    return recorder.samples().empty();
}

/// The game's sound device on a machine that has no sound card until one is plugged in.
class SoundDeviceTest : public testing::Test {
protected:
    const test::CapturedLines captured;
    SoundCard card;
    host::Stage stage{100, 100};
    const SoundDevice speakers{stage};
    Recorder recorder;
};

TEST_F(SoundDeviceTest, TakesADeviceThatComesWhileTheWindowIsActiveAtOnce) {
    EXPECT_FALSE(isHeard(recorder));

    card.plugIn();
    EXPECT_TRUE(isHeard(recorder));
    EXPECT_EQ(std::ranges::count(captured.lines, "No sound device; playing silently"), 1);
}

TEST_F(SoundDeviceTest, LeavesADeviceThatComesWhileTheWindowIsInactiveUntilItIsActiveAgain) {
    stage.setActive(false);

    card.plugIn();
    EXPECT_FALSE(isHeard(recorder));
    stage.setActive(true);
    EXPECT_TRUE(isHeard(recorder));

    stage.setActive(false);
    EXPECT_FALSE(isHeard(recorder));
}

} // namespace
} // namespace com::marrowjet::haf
