#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::host {

/// Another program, started with an argument list (no shell) and watched without waiting.
class ChildProcess {
public:
    struct Outcome {
        int status = 0; ///< -1 when it was killed
        std::string output;
    };

    /// Null when there is no such program on the PATH.
    [[nodiscard]] static std::unique_ptr<ChildProcess> start(std::vector<std::string> arguments);
    /// The same for a program that may outlive this one, such as one that opens a browser: it writes where this
    /// program writes, and is left running when the handle goes. Its outcome has no output.
    [[nodiscard]] static std::unique_ptr<ChildProcess> launch(std::vector<std::string> arguments);

    /// `outputPipe` is -1 for a program that is left running.
    ChildProcess(int id, int outputPipe) : _id(id), _outputPipe(outputPipe) {}
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Ends it if it is still running, unless it was launched.
    ~ChildProcess();

    /// None while it runs; then its outcome, once.
    [[nodiscard]] std::optional<Outcome> poll();
    /// What it had written by the last `poll`.
    [[nodiscard]] const std::string& output() const { return _output; }
    [[nodiscard]] int id() const { return _id; }

private:
    int _id;
    int _outputPipe;
    std::string _output;
};

} // namespace platform::host
