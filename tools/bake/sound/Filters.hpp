#pragma once

#include "tools/bake/sound/Samples.hpp"

namespace bake {

/// A two-pole state-variable filter, which stays stable however fast its frequency is swept.
class Filter {
public:
    static constexpr double FLAT_Q = 0.707;

    struct Output {
        double low;
        double band;
        double high;
    };

    Output next(double input, double frequency, double q = FLAT_Q);

private:
    double _bandState = 0;
    double _lowState = 0;
};

void highPass(Samples& samples, double frequency);

/// Adds the echoes of a small room, `amount` times as strong as the sound itself. The samples grow by their tail.
void addRoom(Samples& samples, double amount);

} // namespace bake
