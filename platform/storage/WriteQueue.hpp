#pragma once

/// The writes of one file, done in turn on a thread of the queue's own, so that a slow disk holds up nobody else:
///
///     WriteQueue queue([&](const Bytes& content) { return writeSomewhere(content); });
///     std::shared_ptr<const PendingWrite> write = queue.push(bytes);
///     if (write->isDone() && !write->outcome()) { /* it failed */ }
///
/// Content that a later push overtakes before its turn is never written: its write ends as the later one does. What
/// the writer raises fails the writes it was given, and the queue serves the next. The queue ends once its thread
/// has written all that it was given.

#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace platform::storage {

/// The course of one write.
class PendingWrite {
public:
    [[nodiscard]] bool isDone() const;
    /// Waits until it is done; the error if it failed.
    [[nodiscard]] Result<> outcome() const;

    /// For the thread that writes.
    void finish(const Result<>& outcome);

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _finished;
    std::optional<Result<>> _outcome;
};

class WriteQueue {
public:
    /// Called on the queue's thread with the newest content.
    using Writer = std::function<Result<>(const Bytes& content)>;

    explicit WriteQueue(Writer writer) : _writer(std::move(writer)) {}
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;
    ~WriteQueue() { wait(); }

    /// Returns at once. The pushes must come from one thread.
    std::shared_ptr<const PendingWrite> push(Bytes content);
    /// Returns when all that was pushed is written or has failed.
    void wait();

private:
    struct Job {
        Bytes content;
        std::shared_ptr<PendingWrite> write;
    };

    void serve();
    [[nodiscard]] Result<> write(const Bytes& content) const;

    const Writer _writer;
    std::mutex _mutex;
    std::deque<Job> _jobs;
    bool _isServed = false;
    /// The thread that serves the queue, while there is one. Only the pushing thread touches it.
    std::future<void> _server;
};

} // namespace platform::storage
