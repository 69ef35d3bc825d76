/*
 * Renders a tune by way of the external program abc2midi and the orchestra, then scales it to the
 * level that its source asks for. The level is read first, so a tune without one fails before a
 * process is started. Source, MIDI and log pass to and from the child through unnamed temporary
 * files. Problems with the tune end in an `ArtError` that names its file.
 */
#include "tools/bake/sound/Tune.hpp"

#include "tools/bake/jobs/ArtError.hpp"
#include "tools/bake/sound/Orchestra.hpp"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

/// A file without a name, which a child process reaches through the descriptor that it inherits.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& content = {}) : _file(std::tmpfile(), std::fclose) {
        // The flush matters because the child reads through the descriptor and would miss what is
        // still in this process's buffer.
        if (!_file || std::fwrite(content.data(), 1, content.size(), _file.get()) != content.size() ||
            std::fflush(_file.get()) != 0) {
            throw std::runtime_error("cannot write a temporary file");
        }
    }

    [[nodiscard]] int descriptor() const { return fileno(_file.get()); }
    [[nodiscard]] std::string path() const { return fmt::format("/dev/fd/{}", descriptor()); }

    [[nodiscard]] std::string content() const {
        std::ostringstream text;
        text << std::ifstream(path(), std::ios::binary).rdbuf();
        return text.str();
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
};

bool runAbcToMidi(const ScratchFile& source, const ScratchFile& midi, const ScratchFile& log) {
    // `arguments` points into these strings, so they have to live until the child is spawned. The
    // list ends with a null, as the call requires.
    std::array<std::string, 4> words{"abc2midi", source.path(), "-o", midi.path()};
    const std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the tool's standard output to the log, where `raiseFirstComplaint` looks for messages.
    posix_spawn_file_actions_adddup2(&actions, log.descriptor(), STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // There is a child to wait for only if the spawn succeeded. A status of 0 means that it exited
    // normally with code 0.
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

/// The tool reports "Error in line-char 12-3 : reason", or the same with "Warning", and carries on regardless.
void raiseFirstComplaint(const std::string& log, const std::string& file) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            int number = 0;
            // For "Error in line-char 12-3 : reason" this skips the first word and reads 12,
            // stopping at the hyphen. A complaint without a position leaves the number at 0.
            std::sscanf(line.c_str(), "%*s in line-char %d", &number);
            const std::size_t colon = line.find(": ");
            throw ArtError({file, number}, colon == std::string::npos ? line : line.substr(colon + 2));
        }
    }
}

std::string toMidi(const std::string& abc, const std::string& file) {
    const ScratchFile source(abc);
    const ScratchFile midi;
    const ScratchFile log;
    const bool ran = runAbcToMidi(source, midi, log);
    // Comes before the check of `ran`, so that a complaint about the tune is reported rather than
    // a guess about the installation.
    raiseFirstComplaint(log.content(), file);
    if (!ran) {
        throw ArtError({file}, "abc2midi did not run; is the package abcmidi installed?");
    }
    return midi.content();
}

double levelOf(const std::string& abc, const std::string& file) {
    // The newline in the search means that the directive must start a line and cannot be the first
    // one of the file. In the pattern below, the leading blank matches that newline and each
    // doubled percent sign matches one.
    const std::size_t line = abc.find("\n%%level ");
    double level = 0;
    if (line == std::string::npos || std::sscanf(abc.c_str() + line, " %%%%level %lf", &level) != 1) {
        throw ArtError({file}, "the tune needs a line such as \"%%level -20\"");
    }
    return level;
}

} // namespace

Samples renderTune(const std::string& abc, const std::string& file) {
    const double level = levelOf(abc, file);
    const std::string midi = toMidi(abc, file);
    Samples samples = Orchestra().playLoop(midi);
    // Silence has to be caught here, as the RMS below would be 0 and is divided by.
    if (peakOf(samples) == 0) {
        throw ArtError({file}, "the tune is silent; does every voice have a %%MIDI program?");
    }
    // At a level of -20 the target RMS is 0.1, so a tune that measures 0.05 is doubled.
    amplify(samples, fromDecibels(level) / rmsOf(samples));
    // A tune that is too loud is refused, not limited: a peak of 0.9 is -0.9 dBFS and gets
    // reported as 0.8 dB too high.
    if (const double excess = toDecibels(peakOf(samples)) - HIGHEST_PEAK; excess > 0) {
        throw ArtError({file}, fmt::format("at this level the tune peaks {:.1f} dB too high", excess));
    }
    return samples;
}

} // namespace bake
