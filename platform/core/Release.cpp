#include "platform/core/Release.hpp"

#include <vector>

namespace platform {
namespace {

/// Each thread has its own, because the baker builds display lists on several at once.
struct ReleaseQueue {
    std::vector<std::shared_ptr<const void>> objects;

    ~ReleaseQueue();

    void drain() {
        // A destructor may queue more.
        while (!objects.empty()) {
            const auto object = std::move(objects.back());
            objects.pop_back();
        }
    }
};

thread_local ReleaseQueue releaseQueue;
thread_local bool releaseQueueClosed = false;

ReleaseQueue::~ReleaseQueue() {
    drain();
    releaseQueueClosed = true;
}

} // namespace

void releaseLater(std::shared_ptr<const void> object) {
    // Static objects are destroyed after the queue; what they let go of goes at once.
    if (object && !releaseQueueClosed) {
        releaseQueue.objects.push_back(std::move(object));
    }
}

void releaseNow() {
    releaseQueue.drain();
}

} // namespace platform
