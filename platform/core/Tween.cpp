/*
 * Plays queued steps one after another on a fixed tick, moving properties from their starting
 * values to their goals. The builder methods append steps to a state that the `playing` list owns,
 * while the handle only watches it. Every tick advances each state that was in the list when the
 * tick began, and a state that has finished or been stopped is dropped after the loop.
 */
#include "platform/core/Tween.hpp"

#include <deque>

namespace platform {
namespace {

/// Keeps rounding from adding a tick to a step that ends exactly on one.
constexpr Seconds TOLERANCE{1e-9};

/// A fall and three ever smaller rebounds, each a parabola that touches 1 at both ends.
double bounceOut(double time) {
    struct Arc {
        double end;
        double middle;
        double top;
    };
    // Half way, `along` is 1.375, which falls in the second arc: 0.75 + (1.375 - 1.5)² = 0.765625.
    constexpr Arc ARCS[]{{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    const double along = time * 2.75;
    for (const Arc& arc : ARCS) {
        if (along < arc.end) {
            return arc.top + (along - arc.middle) * (along - arc.middle);
        }
    }
    return 1;
}

struct Step {
    Seconds time{0};
    Ease curve = Ease::Linear;
    std::vector<Tween::Goal> goals;
    Callback callback;
    std::vector<double> starts; // empty until the step begins

    void move(double progress) {
        if (starts.empty()) {
            for (const auto& goal : goals) {
                starts.push_back(goal.property.get());
            }
        }
        const double eased = ease(curve, progress);
        for (std::size_t i = 0; i < goals.size(); ++i) {
            // From 10 to 20 with `eased` at 0.25 this sets 10 * 0.75 + 20 * 0.25 = 12.5.
            goals[i].property.set(starts[i] * (1 - eased) + goals[i].value * eased);
        }
    }
};

} // namespace

struct Tween::State : Pending {
    State() : Pending(Kind::Tween) {}

    // References into a deque survive `push_back`, so a callback may append steps while
    // `playFirstStep` still holds the first.
    std::deque<Step> steps;
    Seconds elapsed{0}; // within the first step
    Callback onUpdate;
    Callback onComplete;

    void advance(Seconds time) {
        elapsed += time;
        while (isActive() && !steps.empty()) {
            if (!playFirstStep()) {
                return;
            }
            // The time left over counts towards the next step: 0.31 s into a step of 0.3 s, the
            // next begins at 0.01 s.
            elapsed -= steps.front().time;
            steps.pop_front();
        }
        // Still active here means that the steps ran out; a stop from a callback skips
        // `onComplete`.
        if (isActive()) {
            cancel();
            if (onComplete) {
                onComplete();
            }
        }
    }

    /// True when the step is over.
    bool playFirstStep() {
        Step& step = steps.front();
        const bool over = elapsed + TOLERANCE >= step.time;
        if (!step.goals.empty()) {
            // A step of no time is already over, so it takes progress 1 and not the division.
            step.move(over ? 1 : elapsed / step.time);
            if (onUpdate) {
                onUpdate();
            }
        }
        // Steps made by `call` have no time, so they are over at once and their callback runs a
        // single time.
        if (step.callback) {
            step.callback();
        }
        return over;
    }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> playing;

} // namespace

double ease(Ease curve, double time) {
    // Joins two curves at half size: QuadInOut gives 0.5² / 2 = 0.125 at a quarter of the time and
    // 0.5 + 0.75 / 2 = 0.875 at three quarters.
    const auto inThenOut = [time](Ease in, Ease out) {
        return time < 0.5 ? ease(in, 2 * time) / 2 : 0.5 + ease(out, 2 * time - 1) / 2;
    };
    switch (curve) {
    case Ease::Linear:
        break;
    case Ease::QuadIn:
        return time * time;
    case Ease::QuadOut:
        return time * (2 - time);
    case Ease::QuadInOut:
        return inThenOut(Ease::QuadIn, Ease::QuadOut);
    case Ease::BounceIn:
        return 1 - bounceOut(1 - time);
    case Ease::BounceOut:
        return bounceOut(time);
    case Ease::BounceInOut:
        return inThenOut(Ease::BounceIn, Ease::BounceOut);
    }
    return time;
}

Property::Property(double& variable)
    : get([&variable] { return variable; }), set([&variable](double value) { variable = value; }) {}

Property::Property(std::function<double()> getter, std::function<void(double)> setter)
    : get(std::move(getter)), set(std::move(setter)) {}

Tween::Tween(Lifetime& owner) {
    const auto state = playing.emplace_back(std::make_shared<State>());
    owner.tie(state);
    _state = state;
}

Tween& Tween::to(Seconds time, Ease curve, std::vector<Goal> goals) {
    // A handle whose state is gone ignores the call, as do the methods below.
    if (const auto state = _state.lock()) {
        state->steps.push_back({.time = time, .curve = curve, .goals = std::move(goals)});
    }
    return *this;
}

Tween& Tween::wait(Seconds time) {
    return to(time, Ease::Linear, {});
}

Tween& Tween::call(Callback callback) {
    if (const auto state = _state.lock()) {
        state->steps.push_back({.callback = std::move(callback)});
    }
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    if (const auto state = _state.lock()) {
        state->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    if (const auto state = _state.lock()) {
        state->onComplete = std::move(callback);
    }
    return *this;
}

void Tween::stop() const {
    PendingHandle(_state).cancel();
}

bool Tween::isPlaying() const {
    return PendingHandle(_state).isActive();
}

void Tween::advanceAll() {
    // By index: a callback may start more tweens, and those wait for the next tick.
    const std::size_t count = playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Growing the list moves its pointers but not the states, so the one being advanced stays
        // where it is.
        playing[i]->advance(TICK);
    }
    dropCancelled(playing);
}

} // namespace platform
