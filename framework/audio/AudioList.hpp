#pragma once

#include "framework/Prelude.hpp"
#include "platform/sound/Sound.hpp"

#include <map>
#include <string>
#include <variant>

namespace com::pellbrook::audio {

/// Numbers a sound of an `AudioList`. 0 stands for no sound.
using AudioID = unsigned;

/// Numbered sounds for a track, each with a volume factor of its own. A subclass adds them in its constructor.
class AudioList {
public:
    /// A sound built into the program, or an asset id.
    using Element = std::variant<sound::SoundHandle, std::string>;

    virtual ~AudioList() = default;

    /// The ID's volume factor; 1 when it has none.
    [[nodiscard]] double volumeOf(AudioID id) const;

    std::map<AudioID, Element> audio;
    std::map<AudioID, double> volumes;
    std::map<std::string, AudioID> audioNames;

protected:
    /// An empty `name` gives the sound none.
    void addAudioClass(AudioID id, sound::SoundHandle embedded, double volume = 1, const std::string& name = {});
    void addAudioFile(AudioID id, std::string assetID, double volume = 1, const std::string& name = {});

    [[nodiscard]] std::string getMP3Path(const std::string& name) const { return _assetFolder + name + ".mp3"; }
    [[nodiscard]] std::string getOGGPath(const std::string& name) const { return _assetFolder + name + ".ogg"; }
    [[nodiscard]] std::string getM4APath(const std::string& name) const { return _assetFolder + name + ".m4a"; }
    [[nodiscard]] std::string getWAVPath(const std::string& name) const { return _assetFolder + name + ".wav"; }

    std::string _assetFolder;

private:
    void add(AudioID id, Element element, double volume, const std::string& name);
};

} // namespace com::pellbrook::audio
