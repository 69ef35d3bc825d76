#pragma once

#include "framework/Prelude.hpp"

namespace com::pellbrook::sequence {

class Step {
public:
    explicit Step(Callback functionCall) : _functionCall(std::move(functionCall)) {}
    virtual ~Step() = default;

    /// Calls the function; false when the step is not ready and did not.
    virtual bool applyStep();

private:
    Callback _functionCall;
};

/// A step that is ready only while all, or any, of its conditions hold.
class ConditionalStep : public Step {
public:
    using Condition = std::function<bool()>;

    static constexpr int MODE_AND = 1;
    static constexpr int MODE_OR = 2;

    /// In any other mode the step is never ready.
    ConditionalStep(Callback functionCall, std::vector<Condition> conditions, int conditionMode = MODE_AND);

    bool applyStep() override;

private:
    std::vector<Condition> _conditions;
    int _conditionMode;
};

/// Steps in a row. Each calls `nextStep` when its work is done, at once or later.
class Sequence {
public:
    void addStep(std::unique_ptr<Step> step) { _steps.push_back(std::move(step)); }
    /// Stays on a step that is not ready; does nothing after the last.
    void nextStep();
    void reset() { _currentStepID = 0; }

    [[nodiscard]] int currentStepID() const { return _currentStepID; }

private:
    std::vector<std::unique_ptr<Step>> _steps;
    int _currentStepID = 0;
};

} // namespace com::pellbrook::sequence
