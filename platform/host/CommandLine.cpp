/*
 * Declares the options with CLI11, bound directly to the result's fields, and turns whatever ends
 * parsing early into an exit status. When that status is unset, the arguments were good and the
 * program goes on.
 */
#include "platform/host/CommandLine.hpp"

#include "platform/host/Application.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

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
        // Help and the version arrive as exceptions too, with code 0. `exit` prints the fitting
        // text, and the library's various error codes all become 2, so an unknown option ends with
        // 2.
        result.exitStatus = app.exit(error) == 0 ? 0 : 2;
        // Help and the version go to standard output, which may be full or closed: that is no success.
        if (!std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
            std::cerr << "hurlafossil: cannot write to standard output\n";
            result.exitStatus = 1;
        }
    }
    return result;
}

} // namespace platform::host
