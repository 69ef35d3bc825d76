#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>

namespace bench {

/// Work done in a copy of this process, which must not have started a thread yet. The game's state is static and it
/// launches only once, so every benchmark runs in one of these.
class OwnProcess {
public:
    /// Starts at once.
    explicit OwnProcess(const std::function<nlohmann::ordered_json()>& work);
    OwnProcess(const OwnProcess&) = delete;
    OwnProcess& operator=(const OwnProcess&) = delete;
    ~OwnProcess();

    /// Waits for what the work returns. Raises an error if it did not get that far.
    [[nodiscard]] nlohmann::ordered_json result();

private:
    int _id = 0;
    std::FILE* _answer = nullptr;
};

} // namespace bench
