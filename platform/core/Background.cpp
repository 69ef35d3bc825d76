#include "platform/core/Background.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace platform {
namespace {

constexpr int WORKER_COUNT = 3;
/// How much lower than the game's thread a worker runs. On a machine of few cores, a tick that has work to do would
/// otherwise wait for a core while the workers decode what the next screen shows.
constexpr int WORKER_NICENESS = 10;
constexpr int LEAST_PRIORITY = 19;

/// On the calling thread alone. Where that is refused, the worker keeps the game's priority.
void yieldToTheGame() {
    const auto thread = static_cast<id_t>(gettid());
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, thread);
    if (errno == 0) {
        setpriority(PRIO_PROCESS, thread, std::min(niceness + WORKER_NICENESS, LEAST_PRIORITY));
    }
}

class Workers {
public:
    Workers() {
        for (int i = 0; i < WORKER_COUNT; ++i) {
            _threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
        }
    }

    std::future<void> submit(Callback work) {
        const std::lock_guard lock(_mutex);
        _wake.notify_one();
        return _queue.emplace_back(std::move(work)).get_future();
    }

private:
    void serve(const std::stop_token& stop) {
        yieldToTheGame();
        while (true) {
            std::unique_lock lock(_mutex);
            if (!_wake.wait(lock, stop, [this] { return !_queue.empty(); }) || stop.stop_requested()) {
                return;
            }
            auto task = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            task();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<void()>> _queue;
    std::vector<std::jthread> _threads; // last, so that they are joined first
};

struct Job {
    std::future<void> finished;
    Callback done;
};

std::deque<Job> jobs;
bool inLockstep = true;
Milliseconds waited{0};

} // namespace

void Background::setLockstep(bool lockstep) {
    inLockstep = lockstep;
}

bool Background::isLockstep() {
    return inLockstep;
}

void Background::waitForWorkers() {
    for (const Job& job : jobs) {
        job.finished.wait();
    }
}

Milliseconds Background::timeWaited() {
    return waited;
}

void Background::destroyOnWorker(std::shared_ptr<const void> data) {
    if (data.use_count() != 1) {
        return;
    }
    start([data = std::move(data)]() mutable { data.reset(); }, [] {});
}

void Background::start(Callback work, Callback done) {
    static Workers workers;
    jobs.push_back({workers.submit(std::move(work)), std::move(done)});
}

void Background::deliverFinished() {
    for (std::size_t left = jobs.size(); left > 0; --left) {
        if (!inLockstep && jobs.front().finished.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
            return;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        const Milliseconds start = Clock::wall();
        job.finished.get();
        waited += Clock::wall() - start;
        job.done();
    }
}

} // namespace platform
