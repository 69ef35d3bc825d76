#include "framework/texture/TextureBatch.hpp"

#include "platform/core/Background.hpp"

namespace com::pellbrook::texture {
namespace {

constexpr Milliseconds PAUSE{20};

/// Held only by the timer or the load that it waits for.
template <typename Step>
struct Batch {
    std::deque<Step> steps;
    Callback onFinish;

    Step takeStep() {
        Step step = std::move(steps.front());
        steps.pop_front();
        return step;
    }

    /// True, after calling back, when no step is left.
    bool finishIfDone() const {
        if (steps.empty() && onFinish) {
            onFinish();
        }
        return steps.empty();
    }
};

using AddBatch = Batch<Callback>;
using LoadBatch = Batch<TextureBatch::Load>;

/// A run that must repeat exactly cannot depend on the speed of the machine, so its work takes no time.
Milliseconds workClock() {
    return platform::Background::isLockstep() ? platform::Clock::now() : platform::Clock::wall();
}

void addNextTexture(const std::shared_ptr<AddBatch>& batch, Milliseconds timeAllowed) {
    const Milliseconds deadline = workClock() + timeAllowed;
    do {
        batch->takeStep()();
    } while (!batch->steps.empty() && workClock() < deadline);

    if (!batch->finishIfDone()) {
        Lifetime::forever().after(PAUSE, [batch, timeAllowed] { addNextTexture(batch, timeAllowed); });
    }
}

void loadNextTexture(const std::shared_ptr<LoadBatch>& batch) {
    const auto onLoadTexture = [batch] {
        if (!batch->finishIfDone()) {
            Lifetime::forever().after(PAUSE, [batch] { loadNextTexture(batch); });
        }
    };
    batch->takeStep()(onLoadTexture);
}

} // namespace

void TextureBatch::addAll(std::deque<Callback> steps, Milliseconds timeAllowed, Callback onAddCallback) {
    const auto batch = std::make_shared<AddBatch>(AddBatch{std::move(steps), std::move(onAddCallback)});
    if (!batch->finishIfDone()) {
        addNextTexture(batch, timeAllowed);
    }
}

void TextureBatch::loadAll(std::deque<Load> loads, Callback onLoadCallback) {
    const auto batch = std::make_shared<LoadBatch>(LoadBatch{std::move(loads), std::move(onLoadCallback)});
    if (!batch->finishIfDone()) {
        loadNextTexture(batch);
    }
}

} // namespace com::pellbrook::texture
