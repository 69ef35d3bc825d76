/*
 * Plays a script through a driver, with its settings taken from the command line. Once the
 * arguments are parsed, run() sets up diagnostics and the optional recorder, plays the script to
 * standard output and saves the recording last. Failures in it travel as exceptions to main, which
 * prints them and returns a failing exit code.
 */
#include "platform/sound/Recorder.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Files.hpp"
#include "tools/drive/Progress.hpp"
#include "tools/drive/Script.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

struct Arguments {
    drive::Options options;
    std::string script;
    std::string recording;
    bool isVerbose = false;
};

void describe(CLI::App& app, Arguments& arguments) {
    drive::Options& options = arguments.options;
    // Called during parsing, after describe() has returned, so the Arguments it refers to must
    // still be alive then.
    const auto setSize = [&options](const std::pair<int, int>& size) {
        std::tie(options.width, options.height) = size;
    };

    app.add_option("SCRIPT", arguments.script, "The script to play; - is standard input")->required();
    app.add_option("--seed", options.seed, "Decides all chance");
    app.add_option_function<std::pair<int, int>>("--size", setSize, "The stage in pixels; 720x1280 by default")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
    app.add_option("--data-dir", options.dataFolder, "Where saves and pictures go; a temporary folder by default");
    // Takes effect during parsing, before run() makes the driver.
    app.add_option_function<std::string>("--app-dir", platform::storage::setApplicationFolder,
                                         "Where the folder of assets is; beside the program by default");
    app.add_option("--progress", options.progress, "Start from this saved game")
        ->check(CLI::IsMember(drive::progressNames()));
    app.add_option("--record", arguments.recording, "Write all that is heard to this WAV file");
    app.add_flag("--offline", options.isOffline, "Make every online service unsupported");
    app.add_flag("--verbose", arguments.isVerbose, "Print diagnostic lines");
}

void run(const Arguments& arguments) {
    std::ifstream file(arguments.script);
    if (arguments.script != "-" && !file) {
        throw std::runtime_error("Couldn't read " + arguments.script);
    }
    platform::Diagnostics::setVerbose(arguments.isVerbose);
    // Made before the driver and so destroyed after it; null when no recording is asked for.
    const auto recorder = arguments.recording.empty() ? nullptr : std::make_unique<platform::sound::Recorder>();

    drive::Driver driver(arguments.options);
    drive::runScript(driver, arguments.script == "-" ? std::cin : file, std::cout);

    // Reached only if the script ran without an exception, so a failed script leaves no new
    // recording.
    if (recorder) {
        if (const auto written = platform::storage::writeFile(arguments.recording, recorder->toWav()); !written) {
            throw std::runtime_error(written.error().message);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Plays Hurlafossil from a script, without a window and as fast as it can.");
        Arguments arguments;
        describe(app, arguments);
        // The macro itself returns from main on a parsing error or --help, so neither reaches the
        // catch below.
        CLI11_PARSE(app, argc, argv);
        run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::warn("hurlafossil-drive:", error.what());
        return EXIT_FAILURE;
    }
}
