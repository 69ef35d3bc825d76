/*
 * Runs the jobs that are due on several threads and gathers what was baked and what went wrong.
 * runJobs picks the due jobs by name and stamp, a JobQueue hands them out one by one, and each
 * worker runs, stamps and reports its job. Errors are collected rather than thrown out of the
 * threads, so the clearing up and the asset cache follow even when jobs have failed.
 */
#include "tools/bake/jobs/Bake.hpp"

#include "tools/bake/jobs/AssetCache.hpp"
#include "tools/bake/jobs/StampFolder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace bake {
namespace {

// The slash keeps whole names apart: "page" picks "page" and "page/menu", but not "pages".
bool isCalled(const Job& job, const std::string& name) {
    return job.name == name || job.name.starts_with(name + "/");
}

/// Hands the jobs that are due to a number of threads.
class JobQueue {
public:
    // Settings and stamps are kept by reference and the jobs by pointer, so all of them must
    // outlive the queue.
    JobQueue(std::vector<const Job*> due, const BakeSettings& settings, const StampFolder& stamps)
        : _due(std::move(due)), _settings(settings), _stamps(stamps) {}

    BakeOutcome runAll() {
        // hardware_concurrency() may return 0, hence the minimum of one. There are no more threads
        // than due jobs: 8 wanted and 3 due make 3, and none due makes none.
        const unsigned wanted = _settings.threads > 0 ? _settings.threads : std::thread::hardware_concurrency();
        std::vector<std::thread> workers(std::min<std::size_t>(std::max(wanted, 1U), _due.size()));
        for (std::thread& worker : workers) {
            worker = std::thread([this] {
                while (const Job* job = next()) {
                    run(*job);
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        // Needs no lock, as every worker has been joined.
        return _outcome;
    }

private:
    const Job* next() {
        const std::scoped_lock lock(_mutex);
        // After an error no further job is handed out unless keepGoing is set; those already
        // running still finish.
        const bool stopped = !_outcome.errors.empty() && !_settings.keepGoing;
        return stopped || _started == _due.size() ? nullptr : _due[_started++];
    }

    void run(const Job& job) {
        // An exception that left the thread would end the program. ArtError comes first because it
        // is also a std::exception, and its text already names the place, so the job's name is not
        // added.
        try {
            const auto start = std::chrono::steady_clock::now();
            const std::string remarks = runAndStamp(job);
            reportSuccess(job, std::chrono::steady_clock::now() - start, remarks);
        } catch (const ArtError& error) {
            reportFailure(error.what());
        } catch (const std::exception& error) {
            reportFailure(job.name + ": " + error.what());
        }
    }

    std::string runAndStamp(const Job& job) const {
        JobContext context(_settings.artFolder, _settings.assetsFolder);
        // If this throws, neither the commit nor the stamp calls below are reached.
        job.run(context);
        // Cut short, the writing leaves old and new files mixed, so the old stamp must not survive it.
        _stamps.recordUnfinished(job, context.stamp().outputs);
        context.commit();
        _stamps.recordSuccess(job, context.stamp());
        return context.remarks();
    }

    void reportSuccess(const Job& job, std::chrono::duration<double> time, const std::string& remarks) {
        const std::scoped_lock lock(_mutex);
        _outcome.baked.insert(job.name);
        // Called under the lock, so progress lines come one at a time, and the count already
        // includes this job.
        if (_settings.onProgress) {
            _settings.onProgress(fmt::format("[{}/{}] {} ({:.1f} s){}", _outcome.baked.size(), _due.size(), job.name,
                                             time.count(), remarks.empty() ? "" : ": " + remarks));
        }
    }

    void reportFailure(const std::string& message) {
        const std::scoped_lock lock(_mutex);
        // A mistake in a shared file fails every job in the same words.
        if (std::ranges::find(_outcome.errors, message) == _outcome.errors.end()) {
            _outcome.errors.push_back(message);
        }
    }

    const std::vector<const Job*> _due;
    const BakeSettings& _settings;
    const StampFolder& _stamps;
    // Guards _started and _outcome while the workers run.
    std::mutex _mutex;
    std::size_t _started = 0;
    BakeOutcome _outcome;
};

std::vector<const Job*> dueJobs(const std::vector<Job>& jobs, const BakeSettings& settings, const StampFolder& stamps) {
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        const auto selects = [&job](const std::string& name) { return isCalled(job, name); };
        const bool selected = settings.names.empty() || std::ranges::any_of(settings.names, selects);
        // The pointers lead into the caller's list. Forcing skips the stamp check but not the
        // choice by name.
        if (selected && (settings.force || !stamps.isUpToDate(job))) {
            due.push_back(&job);
        }
    }
    return due;
}

} // namespace

BakeOutcome runJobs(const std::vector<Job>& jobs, const BakeSettings& settings) {
    // One unknown name ends the run before a stamp or an output is touched.
    for (const std::string& name : settings.names) {
        if (std::ranges::none_of(jobs, [&name](const Job& job) { return isCalled(job, name); })) {
            return {{}, {"there is nothing called \"" + name + "\" to bake"}};
        }
    }
    const StampFolder stamps(settings.artFolder, settings.assetsFolder);
    stamps.takeInventory();
    if (settings.names.empty()) {
        stamps.keepOnly(jobs);
    }
    BakeOutcome outcome = JobQueue(dueJobs(jobs, settings, stamps), settings, stamps).runAll();
    stamps.removeOrphans();
    // Comes after the jobs and the removal of orphans, so that the cache is made from the files
    // they leave.
    renewAssetCache(settings.assetsFolder, stamps.allOutputs());
    return outcome;
}

} // namespace bake
