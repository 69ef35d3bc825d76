#include "platform/host/Application.hpp"

#include <SDL.h>

#include <csignal>

namespace platform::host {

namespace {

volatile std::sig_atomic_t signalled = 0;

extern "C" void noteSignal(int /*signal*/) {
    signalled = 1;
}

} // namespace

bool Application::isExiting() {
    return _isExiting || signalled != 0;
}

void Application::cancelExit() {
    _isExiting = false;
    signalled = 0;
}

void Application::exitOnSignals() {
    // Left to SDL, a hang-up would end the process on the spot, and the others would again once its video ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (const int quitting : {SIGHUP, SIGINT, SIGTERM}) {
        sigaction(quitting, &action, nullptr);
    }
}

std::string_view Application::version() {
    return HAF_VERSION;
}

std::filesystem::path Application::dataFolder(const std::filesystem::path& programFolder,
                                              const std::filesystem::path& fromProgram) {
    const std::filesystem::path installed = (programFolder / fromProgram).lexically_normal();
    std::error_code ignored;
    return std::filesystem::is_directory(installed / "assets", ignored) ? installed : programFolder;
}

} // namespace platform::host
