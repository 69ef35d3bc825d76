/*
 * Exercises what runs over time on the game's thread: signals, timers, tweens and the results of
 * background jobs, all tied to a Lifetime that cancels them when it ends. The tests advance time
 * by calling Ticker::tick themselves, so delays are counted in ticks of a sixtieth of a second and
 * don't depend on the real clock. Several tests let a callback remove listeners, stop its tween or
 * destroy its owner while it is being called. The worker tests use real threads and rely on a tick
 * to wait for outstanding jobs.
 */
#include "platform/core/Background.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/core/Tween.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(Signal, CallsByPriorityAndWalksASnapshot) {
    Lifetime owner;
    Signal<int> signal;
    std::string calls;
    // Declared ahead of the listener that cancels it, as that one captures it by reference and the
    // connection is made only afterwards.
    Connection removed;
    signal.addOnce(owner, [&](int) {
        calls += 'a';
        removed.cancel();
        signal.add(
            owner, [&](int) { calls += 'n'; }, 2);
    });
    removed = signal.add(owner, [&](int) { calls += 'r'; });
    signal.add(owner, [&](int number) { calls += std::to_string(number); });
    signal.add(
        owner, [&](int) { calls += 'p'; }, 1);

    EXPECT_EQ(signal.listenerCount(), 4);

    signal.dispatch(7);
    // Priority 1 goes first, then equal priorities in the order added. 'r' is cancelled before its
    // turn and is skipped although the walk had begun; 'n' was added during the walk and waits for
    // the next dispatch, where its priority 2 puts it in front.
    EXPECT_EQ(calls, "pa7");
    signal.dispatch(8);
    EXPECT_EQ(calls, "pa7np8");
    EXPECT_EQ(signal.listenerCount(), 3) << "the one called once and the one removed are gone";
}

// Members are destroyed in reverse, so the signal and the value go before the lifetime that their
// listeners and tweens are tied to.
struct Owner {
    Lifetime lifetime;
    Signal<> signal;
    double value = 0;
};

TEST(Lifetime, ACallbackMayDestroyItsOwner) {
    using Start = std::function<void(Owner&, const Callback&)>;
    // Each entry registers the callback in another way. The tween entries also give it to
    // onComplete, so a tween that went on after its owner's death would call it a second time.
    const std::vector<Start> starts{
        [](Owner& owner, const Callback& call) { owner.signal.add(owner.lifetime, call); },
        [](Owner& owner, const Callback& call) { Ticker::onFrame.add(owner.lifetime, call); },
        [](Owner& owner, const Callback& call) { owner.lifetime.after(TICK, call); },
        [](Owner& owner, const Callback& call) {
            Tween(owner.lifetime).call(call).to(TICK, Ease::Linear, {{owner.value, 1}}).onComplete(call);
        },
        [](Owner& owner, const Callback& call) {
            Tween(owner.lifetime).to(TICK, Ease::Linear, {{owner.value, 1}}).onUpdate(call).onComplete(call);
        },
        [](Owner& owner, const Callback& call) {
            Background::run(
                owner.lifetime, [] { return 1; }, [call](int) { call(); });
        },
    };
    for (const Start& start : starts) {
        auto owner = std::make_unique<Owner>();
        std::string calls;
        // Forty characters are more than the usual small-string buffer holds, so the text lives on
        // the heap and reading it after the callback's destruction would be noticed by a memory
        // checker.
        const Callback destroy = [&, captured = std::string(40, 'x')] {
            owner.reset();
            calls += captured.back(); // its captures must outlive the call
        };
        // Registered twice on purpose: the first call destroys the owner, which must cancel the
        // second, so the result is "x" and not "xx".
        start(*owner, destroy);
        start(*owner, destroy);
        // Only the first entry listens here, and its signal is destroyed in the middle of its own
        // dispatch. The owner may be gone from here on.
        owner->signal.dispatch();
        Ticker::tick(3);

        EXPECT_EQ(calls, "x");
        for (const auto kind : {Pending::Kind::Listener, Pending::Kind::Timer, Pending::Kind::Tween}) {
            EXPECT_EQ(Pending::count(kind), 0);
        }
    }
}

TEST(Lifetime, EndingDropsWhatCameBeforeOnly) {
    Lifetime owner;
    std::string calls;
    auto guarded = owner.guard([&](char letter) { calls += letter; });
    guarded('a');
    owner.after(TICK, [&] { calls += 'b'; });
    owner.end();
    // A guard made before end() stays silent even when called later, while the lifetime itself can
    // be used again: 'd' still arrives.
    guarded('c');
    owner.after(TICK, [&] { calls += 'd'; });
    Ticker::tick();
    EXPECT_EQ(calls, "ad");
}

TEST(Timers, FireInTheFirstTickThatIsDue) {
    Lifetime owner;
    std::vector<std::pair<double, long>> fired;
    const long start = Clock::ticks();
    // A tick lasts about 16.67 ms, so 17 ms needs two ticks and 100 ms exactly six. A delay of
    // zero or less still waits for the next tick. Within one tick the earlier due time goes first:
    // -5 before 0.1, though added after it.
    for (const double delay : {1000.0, 100.0, 17.0, 0.1, -5.0}) {
        owner.after(Milliseconds{delay}, [&, delay] { fired.emplace_back(delay, Clock::ticks() - start); });
    }
    Ticker::tick(100);
    EXPECT_EQ(fired, (decltype(fired){{-5, 1}, {0.1, 1}, {17, 2}, {100, 6}, {1000, 60}}));
}

TEST(Ticker, KeepsTheOrderOfATick) {
    Lifetime owner;
    std::string order;
    const auto note = [&](const char* step) { return [&order, step] { order += step; }; };
    // The steps are registered in exactly the reverse of the expected order, so the result can't
    // come from the order of registration.
    Ticker::onAnimate.add(owner, note("particles "));
    Tween(owner).call(note("tween "));
    Ticker::onFrame.add(owner, note("frame "));
    Background::run(
        owner,
        [] {
            // Longer than a tick, so the job appears in the order only if the tick waits for it.
            std::this_thread::sleep_for(Milliseconds{20});
            return "job ";
        },
        [&](const char* step) { order += step; });
    owner.after(Milliseconds{0}, note("timer "));
    Ticker::onInput.add(owner, [&] {
        order += "input ";
        // The pointer owns nothing: its deleter merely records the moment when the last reference
        // is dropped, which must come after every other step of the same tick.
        releaseLater(std::shared_ptr<std::string>(&order, [](std::string* text) { *text += "release"; }));
    });
    Ticker::tick();
    EXPECT_EQ(order, "input timer job frame tween particles release");
}

TEST(Background, DestroysOnAWorkerOnlyWhatItWasGivenLast) {
    std::thread::id destroyedOn;
    std::shared_ptr<int> data(new int(7), [&destroyedOn](const int* number) {
        destroyedOn = std::this_thread::get_id();
        delete number;
    });
    // Shares ownership with data, so handing data over does not destroy the number. The deleter
    // was fixed when data was made, so it still runs correctly through a pointer to const void.
    std::shared_ptr<const void> sharer = data;
    Background::destroyOnWorker(std::move(data));
    Ticker::tick();
    EXPECT_EQ(data, nullptr);
    // A default id stands for no thread: the deleter has not run yet.
    EXPECT_EQ(destroyedOn, std::thread::id());

    Background::destroyOnWorker(std::move(sharer));
    Ticker::tick();
    EXPECT_NE(destroyedOn, std::thread::id());
    EXPECT_NE(destroyedOn, std::this_thread::get_id());
}

TEST(Background, WorkersRunBelowTheGamesThread) {
    // Linux keeps a nice value for each thread, and getpriority accepts a thread id here. A larger
    // number means a lower priority; 19, one below PRIO_MAX, is the last, and beyond it a worker
    // could not be told apart.
    const auto niceness = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    if (niceness() >= PRIO_MAX - 1) {
        GTEST_SKIP() << "this thread runs at the least priority already";
    }
    int workers = 0;
    Background::run(Lifetime::forever(), niceness, [&workers](int found) { workers = found; });
    Ticker::tick();
    EXPECT_GT(workers, niceness());
}

TEST(Background, SharedWorkCallsEachIndexOnceAndWaitsForNoBusyWorker) {
    constexpr std::size_t COUNT = 64;
    std::vector<std::atomic<int>> calls(COUNT);
    std::vector<std::thread::id> callers(COUNT);
    // The pause gives workers time to take part. The counters are atomic as a repeated index could
    // come from two threads; callers needs no lock while each index has one caller, and is read
    // only after share() has returned.
    const auto record = [&](std::size_t index) {
        std::this_thread::sleep_for(std::chrono::microseconds{200});
        ++calls[index];
        callers[index] = std::this_thread::get_id();
    };
    Background::share(COUNT, record);
    EXPECT_TRUE(std::ranges::all_of(calls, [](const std::atomic<int>& count) { return count == 1; }));

    // With every worker held by a job, the calling thread does it all.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // Eight must be no fewer than the number of workers, or a free one could take a share and the
    // check of callers would fail.
    for (int job = 0; job < 8; ++job) {
        Background::run(
            Lifetime::forever(), [released] { return (released.wait(), 0); }, [](int) {});
    }
    for (auto& count : calls) {
        count = 0;
    }
    Background::share(COUNT, record);
    EXPECT_TRUE(std::ranges::all_of(calls, [](const std::atomic<int>& count) { return count == 1; }));
    EXPECT_TRUE(std::ranges::all_of(callers, [](std::thread::id id) { return id == std::this_thread::get_id(); }));
    // Has to precede the tick, which waits for the jobs and would otherwise never return.
    release.set_value();
    Ticker::tick();

    std::atomic<std::size_t> finished = 0;
    EXPECT_THROW(Background::share(COUNT,
                                   [&](std::size_t index) {
                                       if (index == COUNT / 2) {
                                           throw std::runtime_error("no room");
                                       }
                                       ++finished;
                                   }),
                 std::runtime_error);
    // One index throws, yet the other 63 are still called before the exception reaches the caller.
    EXPECT_EQ(finished, COUNT - 1);
    Background::share(0, [](std::size_t) { FAIL(); });
}

// A global because an exit handler takes no captures; a plain bool can still be used while the
// program exits.
bool destroyedAtExit = false;

// At exit a global, such as the tweens, may outlive the workers and still hold a clip that goes on a worker.
TEST(BackgroundDeathTest, WhatOutlivesTheWorkersAtExitIsDestroyedAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a program of its own, in which the workers start below
    EXPECT_EXIT(
        {
            // Registered before the workers exist, so called after they have ended.
            std::atexit([] {
                std::shared_ptr<int> clip(new int(7), [](const int* number) {
                    delete number;
                    destroyedAtExit = true;
                });
                // With the workers gone the clip must be destroyed before this returns, and the
                // share() after it must finish without them. Exit code 3 means the clip was not
                // destroyed, 1 that the handler never ended the program. _Exit is used as
                // std::exit must not be called again from a handler.
                Background::destroyOnWorker(std::move(clip));
                Background::share(2, [](std::size_t) {});
                std::_Exit(destroyedAtExit ? 0 : 3);
            });
            Background::share(2, [](std::size_t) {});
            std::exit(1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Tween, PlaysItsStepsInTurnAndLandsExactly) {
    Lifetime owner;
    double x = 10;
    long calledAt = 0;
    long completedAt = 0;
    const long start = Clock::ticks();
    const Tween tween = Tween(owner)
                            .to(Seconds{0.4}, Ease::QuadIn, {{x, 110}})
                            .wait(Seconds{0.1})
                            .call([&] { calledAt = Clock::ticks() - start, x = 1; })
                            .to(Seconds{0.5}, Ease::Linear, {{x, 0.1}})
                            .onComplete([&] { completedAt = Clock::ticks() - start; });
    Ticker::tick(12);
    // Tick 12 is half of the first 24, and QuadIn gives 0.5 * 0.5 = 0.25: 10 + 100 * 0.25 = 35.
    EXPECT_NEAR(x, 35, 1e-9);
    Ticker::tick(33);
    // Tick 45 is half of the last step. It starts from the 1 set by the call at tick 30, so a step
    // reads its start value when it begins: (1 + 0.1) / 2 = 0.55.
    EXPECT_NEAR(x, 0.55, 1e-9);
    Ticker::tick(30);
    EXPECT_EQ(x, 0.1);
    EXPECT_EQ(calledAt, 30);
    EXPECT_EQ(completedAt, 60);
    EXPECT_FALSE(tween.isPlaying());
}

TEST(Tween, StoppedFromItsOwnCallbackItNeitherMovesNorCompletes) {
    Lifetime owner;
    double x = 0;
    Tween tween(owner);
    // The first of four ticks moves x to 1 and then stops the tween; the nine that follow must
    // change nothing.
    tween.to(TICK * 4, Ease::Linear, {{x, 4}}).onUpdate([&] { tween.stop(); }).onComplete([] { FAIL(); });
    Ticker::tick(10);
    EXPECT_NEAR(x, 1, 1e-9);
}

TEST(Tween, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease curve : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::BounceIn,
                             Ease::BounceOut, Ease::BounceInOut}) {
        double last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const double value = ease(curve, step / 1000.0);
            // Allows a slope of up to 6 over steps of 0.001; Linear has 1, and t * t reaches 2. As
            // last starts at 0, the first round also checks the curve's beginning.
            ASSERT_NEAR(value, last, 0.006);
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

} // namespace
} // namespace platform
