#pragma once

#include "tools/bake/jobs/ArtError.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace bake {

/// What a job read and wrote, which is all it takes to know later whether it must run again.
struct Stamp {
    /// Path below art/ to the hash of its content. A path that ends in "/" stands for the folder's list of names.
    std::map<std::string, std::string> inputs;
    /// Paths below the assets folder.
    std::set<std::string> outputs;
};

/// A job's only way to the sources and to the assets. It notes every file that passes through it.
class JobContext {
public:
    JobContext(std::filesystem::path artFolder, std::filesystem::path assetsFolder);

    /// The content of a file below art/. Raises an `ArtError` at `wantedBy` (or at the file) when it cannot be read.
    [[nodiscard]] std::string read(const std::string& file, const Where& wantedBy = {});

    /// The files directly in a folder below art/ that end in `extension` (".xml"), as sorted paths below art/.
    [[nodiscard]] std::vector<std::string> list(const std::string& folder, const std::string& extension);

    /// Gives the asset with this id ("sfx/nudge.mp3"), for `commit` to put into the folder of its type.
    /// Whatever the job wrote on its last run and does not write again is deleted.
    void write(const std::string& assetID, std::span<const std::uint8_t> bytes);
    void write(const std::string& assetID, const std::string& text);

    /// For whoever has run the job. No file changes before this, so one that fails leaves its last assets whole.
    void commit() const;

    /// Adds a few words to the job's line of progress, such as "61 % of a page".
    void remark(const std::string& text);

    [[nodiscard]] const Stamp& stamp() const { return _stamp; }
    [[nodiscard]] const std::string& remarks() const { return _remarks; }

private:
    std::filesystem::path _artFolder;
    std::filesystem::path _assetsFolder;
    Stamp _stamp;
    /// By path below the assets folder.
    std::map<std::string, std::string> _contents;
    std::string _remarks;
};

/// One step of the bake: sources in, assets out. Jobs run side by side on several threads, so they share nothing
/// that changes. The same sources must give the same bytes. A job fails by raising an exception, best an `ArtError`.
struct Job {
    /// Unique; what `hurlafossil-bake NAME` selects. A name with slashes ("sound/sfx/nudge") is also selected by
    /// each of its leading parts ("sound", "sound/sfx").
    std::string name;
    /// Raise it when the job's code comes to write other bytes for the same sources.
    int version = 1;
    std::function<void(JobContext&)> run;
};

/// Names the jobs that the sources in `artFolder` call for. It runs on every bake, so it should do no more than list
/// folders: a planner that parses a broken file would hinder the jobs of all the others. See AllJobs.cpp.
using Planner = std::vector<Job> (*)(const std::filesystem::path& artFolder);

/// The hash that a stamp's input has now; empty when the file is gone.
[[nodiscard]] std::string currentHash(const std::filesystem::path& artFolder, const std::string& input);

/// Where an asset lies below the assets folder: "sfx/nudge.mp3" in "mp3/sfx/nudge.mp3".
[[nodiscard]] std::string assetFile(const std::string& assetID);

/// The sorted names of the files and folders directly in a folder; none when it does not exist.
[[nodiscard]] std::vector<std::string> namesIn(const std::filesystem::path& folder);

} // namespace bake
