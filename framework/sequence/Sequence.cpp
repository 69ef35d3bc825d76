/*
 * Runs steps one at a time: `nextStep` applies the step at the index and moves on only if that
 * step reports that it ran.
 */
#include "framework/sequence/Sequence.hpp"

#include <algorithm>

namespace com::pellbrook::sequence {

bool Step::applyStep() {
    _functionCall();
    return true;
}

ConditionalStep::ConditionalStep(Callback functionCall, std::vector<Condition> conditions, int conditionMode)
    : Step(std::move(functionCall)), _conditions(std::move(conditions)), _conditionMode(conditionMode) {}

bool ConditionalStep::applyStep() {
    const auto holds = [](const Condition& condition) { return condition(); };
    // With no conditions, MODE_AND is ready at once and MODE_OR never, because `all_of` is true
    // and `any_of` false for an empty list.
    const bool isReady = (_conditionMode == MODE_AND && std::all_of(_conditions.begin(), _conditions.end(), holds)) ||
                         (_conditionMode == MODE_OR && std::any_of(_conditions.begin(), _conditions.end(), holds));
    return isReady && Step::applyStep();
}

void Sequence::nextStep() {
    // The index moves on first, because the step may call nextStep itself.
    if (_currentStepID < std::ssize(_steps) && !_steps[_currentStepID++]->applyStep()) {
        // The step refused, so the index goes back and the next call tries it again.
        --_currentStepID;
    }
}

} // namespace com::pellbrook::sequence
