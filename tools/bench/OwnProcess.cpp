/*
 * Forks, runs the work in the child and sends its JSON back through a pipe. The parent's
 * constructor returns at once, result reads the pipe to its end, and the destructor waits for the
 * child. A result can be read once.
 */
#include "tools/bench/OwnProcess.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <iostream>

namespace bench {

OwnProcess::OwnProcess(const std::function<nlohmann::ordered_json()>& work) {
    std::array<int, 2> ends{};
    // Text still in the buffer would be copied by the fork and printed twice.
    std::cout.flush();
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (_id = fork()) < 0) {
        throw std::runtime_error("couldn't start a process");
    }
    const auto [readEnd, writeEnd] = ends;
    if (_id > 0) {
        // The parent's reading ends only when every copy of the write end is closed, its own
        // included.
        close(writeEnd);
        _answer = fdopen(readEnd, "r");
        return;
    }
    try {
        dprintf(writeEnd, "%s", work().dump().c_str());
    } catch (const std::exception& error) {
        // Nothing is written to the pipe in this case, so the parent's parse fails and result
        // throws.
        std::cerr << error.what() << '\n';
    }
    std::cout.flush();
    // Skips the exit handlers and static destructors inherited from the parent, hence the flush by
    // hand.
    _exit(EXIT_SUCCESS);
}

OwnProcess::~OwnProcess() {
    std::fclose(_answer);
    waitpid(_id, nullptr, 0);
}

nlohmann::ordered_json OwnProcess::result() {
    auto answer = nlohmann::ordered_json::parse(_answer, nullptr, false);
    if (answer.is_discarded()) {
        throw std::runtime_error("its process ended without an answer");
    }
    return answer;
}

} // namespace bench
