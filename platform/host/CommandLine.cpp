#include "platform/host/CommandLine.hpp"

#include "platform/host/Application.hpp"

#include <CLI/CLI.hpp>

namespace platform::host {

CommandLine CommandLine::parse(int argc, const char* const* argv) {
    CommandLine result;
    CLI::App app("Build a dinosaur from fossils, hurl it among the eggs, and fill your museum.", "hurlafossil");
    app.add_option("--data-dir", result.dataFolder, "Keep saves here instead of in ~/.local/share/hurlafossil")
        ->type_name("DIR");
    app.add_flag("--offline", result.isOffline, "Play without achievements, leaderboard and adverts");
    app.add_flag("--verbose", result.isVerbose, "Print diagnostic lines");
    app.set_version_flag("--version", "Hurlafossil " + std::string(Application::version()));
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "hurlafossil: " + std::string(error.what()) + " (try --help)\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        result.exitStatus = app.exit(error) == 0 ? 0 : 2;
    }
    return result;
}

} // namespace platform::host
