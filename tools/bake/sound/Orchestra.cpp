/*
 * Plays written notes and whole MIDI tunes through one FluidSynth synthesiser. Each render moves
 * the synthesiser on in time, so note events and renders must alternate in playing order. State
 * outlives a call: loaded presets are kept for reuse, while playNotes clears its voices and
 * leftover output before it returns. Notes come back in mono, tunes in interleaved stereo.
 */
#include "tools/bake/sound/Orchestra.hpp"

#include "tools/bake/source/Words.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

constexpr double NOTE_TAIL = 1;
constexpr double TUNE_TAIL = 3.5;
constexpr int NOTE_VELOCITY = 100;
// The tunes must be written at this resolution, as playLoop derives the number of beats, and from
// it the loop's length, with it.
constexpr double MIDI_TICKS_PER_BEAT = 480;

struct Instrument {
    std::string_view name;
    int program;
};

// An entry's position also decides its channel in playNotes: tuba, at 8, gets channel 8, and
// horns, at 9, gets channel 10. The library's default of 16 channels, less the drums, has space
// for 15 entries.
constexpr std::array INSTRUMENTS{
    Instrument{"celesta", 8},    Instrument{"glockenspiel", 9}, Instrument{"marimba", 12}, Instrument{"xylophone", 13},
    Instrument{"pizzicato", 45}, Instrument{"harp", 46},        Instrument{"timpani", 47}, Instrument{"trumpet", 56},
    Instrument{"tuba", 58},      Instrument{"horns", 60},       Instrument{"bassoon", 70}, Instrument{"flute", 73},
};

/// The MIDI keys of a word such as "G4", "F#5+A5" or "Bb3". The rest, "-", has none.
std::vector<int> keysOf(const Element& layer, std::string_view word) {
    // A letter's index is its distance from C in semitones, with spaces for the black keys: C is
    // 0, E is 4, F is 5 and B is 11.
    constexpr std::string_view SCALE = "C D EF G A B";
    std::vector<int> keys;
    for (const std::string& note : split(word == "-" ? "" : word, "+")) {
        const std::size_t semitone = SCALE.find(note.front());
        const int accidental = note.size() == 3 ? (note[1] == '#') - (note[1] == 'b') : 0;
        const int octave = note.back() - '0';
        // In "Gx4" the middle character yields no accidental, so the expected size is 2 and the
        // note is refused.
        if (semitone == std::string_view::npos || note.size() != (accidental != 0 ? 3 : 2) || octave < 0 ||
            octave > 8) {
            layer.fail("\"" + note + "\" is not a note");
        }
        // F#5 becomes 12 * 6 + 5 + 1 = 78, and C4 becomes 60.
        keys.push_back(12 * (octave + 1) + static_cast<int>(semitone) + accidental);
    }
    return keys;
}

Samples toMono(const Samples& stereo) {
    Samples mono(stereo.size() / 2);
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        mono[frame] = (stereo[2 * frame] + stereo[2 * frame + 1]) / 2;
    }
    return mono;
}

} // namespace

Orchestra::Orchestra() : _settings(nullptr, delete_fluid_settings), _synth(nullptr, delete_fluid_synth) {
    // The library sets up its global tables with the first synthesiser, and not safely on several threads.
    static std::mutex creation;
    const std::scoped_lock lock(creation);

    _settings.reset(new_fluid_settings());
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
    // Loads the samples of a preset when a channel selects it, instead of the whole font at once.
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(_settings.get(), "synth.reverb.level", 0.7);
    // Otherwise the player resets the synthesiser when a song ends, which could cut off the tail
    // that playLoop still renders.
    fluid_settings_setint(_settings.get(), "player.reset-synth", 0);
    _synth.reset(new_fluid_synth(_settings.get()));
    // Without presets: the default one is a piano, by far the slowest to load.
    if (!_synth || fluid_synth_sfload(_synth.get(), SOUND_FONT, 0) == FLUID_FAILED) {
        throw std::runtime_error(std::string("cannot load the sound font ") + SOUND_FONT);
    }
}

void Orchestra::render(Samples& stereo, std::size_t frames) {
    stereo.resize(stereo.size() + 2 * frames);
    // Taken after the resize, which may move the data. Left and right write into the same buffer
    // from offsets 0 and 1 in strides of 2, which interleaves them.
    float* const output = stereo.data() + stereo.size() - 2 * frames;
    fluid_synth_write_float(_synth.get(), static_cast<int>(frames), output, 0, 2, output, 1, 2);
}

Samples Orchestra::playNotes(const Element& layer, double pitch) {
    layer.allowOnly("instrument play step hold");
    const auto* const instrument = std::ranges::find(INSTRUMENTS, layer.text("instrument"), &Instrument::name);
    if (instrument == INSTRUMENTS.end()) {
        layer.fail("there is no instrument \"" + layer.text("instrument") + "\"");
    }
    const std::vector<std::string> words = split(layer.text("play"));
    const double step = layer.number("step", 0.1);
    const double hold = layer.number("hold", 0.4);
    // The synthesiser is given whole keys, so a pitch factor is rounded to the nearest semitone:
    // 1.5 is 7.02 semitones and moves the notes by 7.
    const int transposition = static_cast<int>(std::lround(12 * std::log2(pitch)));

    // A channel to each instrument keeps its samples loaded for the next effect. Channel 9 is for drums.
    const int place = static_cast<int>(instrument - INSTRUMENTS.begin());
    const int channel = place < 9 ? place : place + 1;
    // Off for all effects groups, which -1 stands for; EffectSheet::render adds a room to the
    // finished mix instead.
    fluid_synth_reverb_on(_synth.get(), -1, 0);
    // Null at an instrument's first use, since the font was loaded without assigning presets.
    if (fluid_synth_get_channel_preset(_synth.get(), channel) == nullptr) {
        fluid_synth_program_change(_synth.get(), channel, instrument->program);
    }

    Samples stereo;
    for (const std::string& word : words) {
        const std::vector<int> keys = keysOf(layer, word);
        // A rest releases nothing: in "G4 - C5" the G4 sounds on through the second step.
        if (!keys.empty()) {
            fluid_synth_all_notes_off(_synth.get(), channel);
        }
        for (const int key : keys) {
            fluid_synth_noteon(_synth.get(), channel, key + transposition, NOTE_VELOCITY);
        }
        // Compares addresses, not text, so an earlier word equal to the last still gets a step.
        // With the defaults, "C4 E4 G4" renders 0.1 + 0.1 + 0.4 seconds before the release.
        render(stereo, samplesIn(&word == &words.back() ? hold : step));
    }
    // This releases the keys and lets them ring out through the tail, whereas all_sounds_off then
    // silences whatever is left.
    fluid_synth_all_notes_off(_synth.get(), channel);
    render(stereo, samplesIn(NOTE_TAIL));
    fluid_synth_all_sounds_off(_synth.get(), channel);

    // Converted before the extra render below, so that those frames stay out of the result.
    Samples mono = toMono(stereo);
    // Run on through the block that was already mixed, so that none of it is left for the next layer.
    render(stereo, fluid_synth_get_internal_bufsize(_synth.get()));
    fadeEnds(mono, 0, NOTE_TAIL / 2);
    return mono;
}

Samples Orchestra::playLoop(const std::string& midi) {
    constexpr double MICROSECONDS = 1e6;
    constexpr std::size_t FIRST_FRAMES = 1024;

    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(_synth.get()),
                                                                                 delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    // The player reads the file, and with it the length and the tempo, when the first frames are asked for.
    Samples stereo;
    render(stereo, FIRST_FRAMES);
    // Rounds to whole beats: 15350 ticks are 31.98 beats and count as 32, which at 500000
    // microseconds each last 16 seconds. The tempo is the one in force at the start, so a tune has
    // to keep it throughout.
    const double beats = std::round(fluid_player_get_total_ticks(player.get()) / MIDI_TICKS_PER_BEAT);
    const std::size_t frames = samplesIn(beats * fluid_player_get_midi_tempo(player.get()) / MICROSECONDS);
    if (frames == 0) {
        throw std::runtime_error("the tune has no notes");
    }
    // These frames follow the first 1024, so the sound reaches past the loop's end by at least the
    // tail, which is then folded in. The loop's length is passed in samples, two to a frame.
    render(stereo, frames + samplesIn(TUNE_TAIL));
    foldIntoLoop(stereo, 2 * frames);
    return stereo;
}

} // namespace bake
