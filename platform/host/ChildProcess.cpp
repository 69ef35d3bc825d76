/*
 * Starts a program and lets `poll` collect its output and its end without blocking. A started
 * child writes into a pipe that only `poll` empties, so it must be called regularly or a child
 * with much output stalls on a full pipe. An id of 0 means that the end has been reported, and a
 * pipe of -1 that the program was launched.
 */
#include "platform/host/ChildProcess.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <optional>

namespace platform::host {
namespace {

/// The process's id, or 0. With `writeEnd`, its standard output goes there.
pid_t spawn(std::vector<std::string>& arguments, std::optional<int> writeEnd) {
    // The extra null entry ends the list, as the spawn call requires.
    std::vector<char*> list(arguments.size() + 1, nullptr);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        list[i] = arguments[i].data();
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (writeEnd) {
        // The duplicate on standard output survives the exec, while the close-on-exec originals do
        // not.
        posix_spawn_file_actions_adddup2(&actions, *writeEnd, STDOUT_FILENO);
    }
    pid_t id = 0;
    const int error = posix_spawnp(&id, list.front(), &actions, nullptr, list.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? id : 0;
}

} // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(std::vector<std::string> arguments) {
    std::array<int, 2> ends{};
    if (arguments.empty() || pipe2(ends.data(), O_CLOEXEC) != 0) {
        return nullptr;
    }
    const auto [readEnd, writeEnd] = ends;
    fcntl(readEnd, F_SETFL, O_NONBLOCK);
    const pid_t id = spawn(arguments, writeEnd);
    close(writeEnd);
    if (id == 0) {
        close(readEnd);
        return nullptr;
    }
    return std::make_unique<ChildProcess>(id, readEnd);
}

std::unique_ptr<ChildProcess> ChildProcess::launch(std::vector<std::string> arguments) {
    const pid_t id = arguments.empty() ? 0 : spawn(arguments, std::nullopt);
    return id == 0 ? nullptr : std::make_unique<ChildProcess>(id, -1);
}

ChildProcess::~ChildProcess() {
    if (_outputPipe < 0) {
        return; // launched: it goes on, and the system reaps it once this program has ended
    }
    if (_id > 0) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    close(_outputPipe);
}

std::optional<ChildProcess::Outcome> ChildProcess::poll() {
    int status = 0;
    // Asked before the pipe is read: whatever the child wrote before ending is then already there
    // for the last read. The other way round, its final output could be lost.
    const bool hasEnded = _id > 0 && waitpid(_id, &status, WNOHANG) != 0;

    std::array<char, 1024> buffer{};
    for (ssize_t count = 0; _outputPipe >= 0 && (count = read(_outputPipe, buffer.data(), buffer.size())) > 0;) {
        _output.append(buffer.data(), count);
    }
    if (!hasEnded) {
        return std::nullopt;
    }
    // Keeps the destructor from killing an id that the system may have given to another process.
    _id = 0;
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, _output};
}

} // namespace platform::host
