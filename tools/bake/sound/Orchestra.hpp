#pragma once

#include "tools/bake/sound/Samples.hpp"
#include "tools/bake/source/Element.hpp"

#include <fluidsynth.h>

#include <memory>
#include <string>

namespace bake {

/// The instruments of the General MIDI sound font. Only the samples that are played get loaded.
class Orchestra {
public:
    /// Raises an error when the sound font is not installed.
    Orchestra();

    /// A `<notes>` layer, as docs/sound.md describes it, dry and in mono.
    [[nodiscard]] Samples playNotes(const Element& layer, double pitch);

    /// A MIDI file of one tempo in stereo, cut at its last whole beat and with its tail folded onto its start.
    [[nodiscard]] Samples playLoop(const std::string& midi);

private:
    void render(Samples& stereo, std::size_t frames);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth;
};

} // namespace bake
