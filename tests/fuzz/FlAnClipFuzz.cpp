// Any bytes are either refused or make a clip that can be played and written again.

#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "tests/framework/flan/TestClips.hpp"
#include "tests/fuzz/SoundInput.hpp"

#include <cstdlib>

using namespace com::pellbrook;

Bytes fuzz::soundInput() {
    test::ClipBuilder clip;
    const auto arm = clip.timeline("arm", {{clip.image(0, "arm.hand")}, {clip.flipbook("arm.instance1", 2)}});
    return flan::FlAnFormatter::getAmfFile(*clip.root({{arm}, {clip.image(1, "arm")}}), false);
}

// Refused input ends the run early. An accepted clip has each path in its library played and
// advanced, and its own encoding must then be readable. If not, the abort is what libFuzzer
// records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Keeps messages about refused input from flooding the fuzzer's output.
    platform::Diagnostics::setSink([](std::string_view) {});
    const auto clip = flan::FlAnFormatter::getFromAmfBytes({data, size}, false);
    if (!clip) {
        return 0;
    }
    flan::FlAnPlayer player(clip);
    for (const std::string& path : clip->pathLibrary) {
        player.gotoAndPlay(2, path);
        (void)player.getChildrenNames(path);
        player.update(Milliseconds{34});
    }
    if (!flan::FlAnFormatter::getFromAmfBytes(flan::FlAnFormatter::getAmfFile(*clip, false), false)) {
        std::abort();
    }
    return 0;
}
