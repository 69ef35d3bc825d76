#pragma once

#include "tools/bake/jobs/Job.hpp"

namespace bake {

/// The stamps of an assets folder, one small text file for each job, in its ".stamps".
///
/// They hold only relative paths and hashes of content, so the folder can be moved or copied and stays up to date.
class StampFolder {
public:
    StampFolder(std::filesystem::path artFolder, std::filesystem::path assetsFolder);

    /// True when the job's last run succeeded, nothing it read has changed and everything it wrote is still there.
    [[nodiscard]] bool isUpToDate(const Job& job) const;

    void recordSuccess(const Job& job, const Stamp& stamp) const;
    /// Marks the job as due, while still answering for these files.
    void recordUnfinished(const Job& job, const std::set<std::string>& outputs) const;
    /// Drops the stamps of all other jobs.
    void keepOnly(const std::vector<Job>& jobs) const;

    [[nodiscard]] std::set<std::string> outputsOf(const Job& job) const;
    [[nodiscard]] std::set<std::string> allOutputs() const;

private:
    [[nodiscard]] std::filesystem::path fileOf(const Job& job) const;

    std::filesystem::path _artFolder;
    std::filesystem::path _assetsFolder;
    std::filesystem::path _folder;
};

} // namespace bake
