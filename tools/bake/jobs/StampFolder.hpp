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
    /// Marks the job as due, and as answering for these files.
    void recordUnfinished(const Job& job, const std::set<std::string>& outputs) const;
    /// Drops the stamps of all other jobs.
    void keepOnly(const std::vector<Job>& jobs) const;

    /// Before any stamp changes: notes the files that the jobs answer for, beside those noted by a bake that was cut
    /// short.
    void takeInventory() const;
    /// Deletes the noted files that no job answers for any more. Left lying, an old ATF would win over its PNG, and an
    /// old one-page description over the pages that replace it.
    void removeOrphans() const;

    [[nodiscard]] std::set<std::string> allOutputs() const;

private:
    [[nodiscard]] std::filesystem::path fileOf(const Job& job) const;

    std::filesystem::path _artFolder;
    std::filesystem::path _assetsFolder;
    std::filesystem::path _folder;
};

} // namespace bake
