#pragma once

#include "platform/core/Lifetime.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

/// Runs slow, self-contained work, such as decoding, on a worker thread.
///
/// At exit, once the workers have ended, whatever is started from the destructor of an object that outlived them is
/// done at once on the calling thread, and never answered.
class Background {
public:
    /// `work()` runs on a worker and must touch nothing of the game's. `done(result)` gets what it returned, in a
    /// later tick, unless the owner's Lifetime has ended by then. Jobs are answered in the order of their starting.
    template <typename Work, typename Done>
    static void run(Lifetime& owner, Work work, Done done) {
        const auto result = std::make_shared<std::optional<decltype(work())>>();
        start([result, work = std::move(work)]() mutable { result->emplace(work()); },
              owner.guard([result, done = std::move(done)]() mutable { done(std::move(**result)); }));
    }

    /// Lets go of the caller's hold, and if it was the last, destroys the object on a worker: for a large record of
    /// plain data, such as a decoded clip, whose thousands of small blocks take a good part of a tick to free. Its
    /// destruction must touch nothing of the game's.
    static void destroyOnWorker(std::shared_ptr<const void> data);

    /// Calls `work(index)` for every index below `count`, on the calling thread and on the workers that are free, and
    /// returns when all the calls are done. Each call must touch nothing that another touches. A worker that is busy
    /// with a job is not waited for: the calling thread takes whatever is left. Raises here what a call raised.
    static void share(std::size_t count, const std::function<void(std::size_t)>& work);

    /// In lockstep, every tick first waits for the jobs started before it, so that a run repeats exactly.
    /// That is the default; the real window turns it off.
    static void setLockstep(bool lockstep);
    [[nodiscard]] static bool isLockstep();
    /// Returns when all the work started so far is done, though not yet answered.
    static void waitForWorkers();
    /// How long all ticks so far have waited in lockstep.
    [[nodiscard]] static Milliseconds timeWaited();

private:
    friend class Ticker;
    static void start(Callback work, Callback done);
    /// Raises here what a job raised on its worker.
    static void deliverFinished();
};

} // namespace platform
