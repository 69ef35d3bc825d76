#include "platform/core/Background.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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

/// False once the workers have ended at exit. Being constant-initialised, it outlives every object with a destructor.
bool workersAreAlive = true;

class Workers {
public:
    Workers() {
        for (int i = 0; i < WORKER_COUNT; ++i) {
            _threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
        }
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() { workersAreAlive = false; }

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

Workers& workers() {
    static Workers workers;
    return workers;
}

struct Job {
    std::future<void> finished;
    Callback done;
};

/// The calls of one `share`, taken in turn by whichever thread comes first.
class SharedWork {
public:
    SharedWork(std::size_t count, const std::function<void(std::size_t)>& work) : _count(count), _work(&work) {}

    /// Makes calls until none is left to take. A worker that comes after the last was taken calls nothing.
    void takeCalls() {
        for (std::size_t index = _next++; index < _count; index = _next++) {
            try {
                (*_work)(index);
            } catch (...) {
                const std::lock_guard lock(_mutex);
                _failure = std::current_exception();
            }
            if (++_finished == _count) {
                const std::lock_guard lock(_mutex);
                _allFinished.notify_all();
            }
        }
    }

    void waitForAll() {
        std::unique_lock lock(_mutex);
        _allFinished.wait(lock, [this] { return _finished == _count; });
        if (_failure) {
            std::rethrow_exception(_failure);
        }
    }

private:
    const std::size_t _count;
    const std::function<void(std::size_t)>* _work; ///< Only called while calls are left, so before `share` returns.
    std::atomic<std::size_t> _next = 0;
    std::atomic<std::size_t> _finished = 0;
    std::mutex _mutex;
    std::condition_variable _allFinished;
    std::exception_ptr _failure;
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

void Background::share(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (!workersAreAlive) {
        for (std::size_t index = 0; index < count; ++index) {
            work(index);
        }
        return;
    }
    const auto shared = std::make_shared<SharedWork>(count, work);
    for (std::size_t helper = 1; helper < std::min<std::size_t>(count, WORKER_COUNT + 1); ++helper) {
        // Not a job: nothing waits for it but this call, which needs only the calls that it has begun.
        static_cast<void>(workers().submit([shared] { shared->takeCalls(); }));
    }
    shared->takeCalls();
    shared->waitForAll();
}

void Background::start(Callback work, Callback done) {
    // At exit, from the destructor of an object that outlived the workers: no tick is left to answer the job in.
    if (!workersAreAlive) {
        work();
        return;
    }
    jobs.push_back({workers().submit(std::move(work)), std::move(done)});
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
