#pragma once

#include "tools/bake/jobs/Job.hpp"

namespace bake {

struct BakeSettings {
    std::filesystem::path artFolder;
    std::filesystem::path assetsFolder;
    /// The jobs to consider; all of them when empty. Only then are the assets of jobs that no longer exist deleted.
    std::vector<std::string> names;
    /// 0 for one on each core.
    unsigned threads = 0;
    /// Also runs the jobs that are up to date.
    bool force = false;
    /// Starts further jobs after one has failed.
    bool keepGoing = false;
    /// Receives a line for each job that has run, one call at a time.
    std::function<void(const std::string&)> onProgress;
};

struct BakeOutcome {
    std::set<std::string> baked;
    std::vector<std::string> errors;
};

/// Runs those of the jobs that are out of date, deletes what they no longer write, and renews the asset cache.
[[nodiscard]] BakeOutcome runJobs(const std::vector<Job>& jobs, const BakeSettings& settings);

/// Every job that the sources call for, the slowest kinds first.
[[nodiscard]] std::vector<Job> allJobs(const std::filesystem::path& artFolder);

} // namespace bake
