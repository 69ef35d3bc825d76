#pragma once

#include "framework/Prelude.hpp"
#include "framework/audio/AudioTrack.hpp"

#include <memory>
#include <string>

namespace com::pellbrook::audio {

/// The way to all sound: five tracks under one master volume.
///
///     Audio::sfx->playShortAudioFile("sfx/nudge.mp3");
class Audio {
public:
    /// Null until the start-up fills them.
    static std::unique_ptr<AudioTrack> music;
    static std::unique_ptr<AudioTrack> speech;
    static std::unique_ptr<AudioTrack> ambient;
    static std::unique_ptr<AudioTrack> sfx;
    static std::unique_ptr<AudioTrack> video;

    [[nodiscard]] static double masterVolume();

    /// Reaches each track's long sound at once. Short sounds that are playing keep their volume.
    static void setMasterVolume(double volume);

    /// Advances the fades. Call it once a frame.
    static void update(Seconds frameTime = Seconds(1.0 / 30));

    /// Drops the tracks and every decoded sound, and puts the master volume back at 1: audio as at launch.
    static void reset();

private:
    friend class AudioTrack;

    static void addFadingTrack(AudioTrack& track);
    static void removeFadingTrack(AudioTrack& track);

    /// Reads and decodes an asset at its first use, and keeps it. Null for one that is missing or damaged.
    [[nodiscard]] static sound::SoundHandle loadSound(const std::string& assetID);
};

} // namespace com::pellbrook::audio
