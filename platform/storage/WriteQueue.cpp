#include "platform/storage/WriteQueue.hpp"

#include <system_error>

namespace platform::storage {

bool PendingWrite::isDone() const {
    const std::scoped_lock lock(_mutex);
    return _outcome.has_value();
}

Result<> PendingWrite::outcome() const {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _outcome.has_value(); });
    return *_outcome;
}

void PendingWrite::finish(const Result<>& outcome) {
    const std::scoped_lock lock(_mutex);
    _outcome = outcome;
    _finished.notify_all();
}

std::shared_ptr<const PendingWrite> WriteQueue::push(Bytes content) {
    auto write = std::make_shared<PendingWrite>();
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back({std::move(content), write});
        if (_isServed) {
            return write;
        }
        _isServed = true;
    }
    // A thread for each run of writes rather than one that waits for them, so that a forked process, which has no
    // other threads, still gets its files written. The last run's thread has ended, or is about to.
    wait();
    try {
        _server = std::async(std::launch::async, [this] { serve(); });
    } catch (const std::system_error&) {
        serve(); // no thread to be had
    }
    return write;
}

void WriteQueue::wait() {
    if (_server.valid()) {
        _server.wait();
    }
}

void WriteQueue::serve() {
    while (true) {
        std::deque<Job> taken;
        {
            const std::scoped_lock lock(_mutex);
            if (_jobs.empty()) {
                _isServed = false;
                return;
            }
            taken.swap(_jobs);
        }
        const Result<> outcome = write(taken.back().content);
        for (const Job& job : taken) {
            job.write->finish(outcome);
        }
    }
}

Result<> WriteQueue::write(const Bytes& content) const {
    try {
        return _writer(content);
    } catch (const std::exception& error) {
        return Error{std::string("the write failed: ") + error.what()};
    } catch (...) {
        return Error{"the write failed"};
    }
}

} // namespace platform::storage
