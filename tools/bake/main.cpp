/*
 * Command line of the bake. Without a subcommand it runs the jobs that are named, or all of them;
 * with `sheet` it first bakes the atlases that the clips need and then draws them into a PNG. The
 * options write straight into the settings objects that `main` owns, so these must exist before
 * the options are declared and outlive the parsing. Errors go to the error stream and give a
 * failing exit code.
 */
#include "platform/codec/Png.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Files.hpp"
#include "tools/bake/jobs/Bake.hpp"
#include "tools/bake/sheet/ContactSheet.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

/// The options of the sheet command that are not yet in the form that `SheetSettings` wants.
struct SheetRequest {
    // This and `over` hold what the user typed, until `locateClip` turns it into an address.
    std::string clip;
    std::string over;
    std::string output;
    // Either empty or exactly four numbers, which the option's `expected(4)` sees to.
    std::vector<double> area;
    bake::SheetSettings settings;
};

void addBakeOptions(CLI::App& app, bake::BakeSettings& settings) {
    // The default shown in the help is the value that the setting holds at this moment, so the
    // caller fills it in beforehand.
    app.add_option("--art", settings.artFolder, "The sources")->capture_default_str();
    app.add_option("--assets", settings.assetsFolder, "Where the assets go")->capture_default_str();
    app.add_option("-j,--threads", settings.threads, "Jobs at a time (one for each core)");
    app.add_flag("-f,--force", settings.force, "Also bake what is up to date");
    app.add_flag("-k,--keep-going", settings.keepGoing, "Go on with the other jobs after a mistake");
    app.add_option("names", settings.names, "Bake only these atlases or other jobs");
}

CLI::App* addSheetCommand(CLI::App& app, SheetRequest& request) {
    // Falling through lets the options of the bake, such as --art or -j, also stand after the word
    // "sheet".
    CLI::App* command = app.add_subcommand("sheet", "Draw frames of a clip with the game's player")->fallthrough();
    bake::SheetSettings& settings = request.settings;
    command->add_option("clip", request.clip)->required();
    command->add_option("-o,--output", request.output, "The PNG file to write (CLIP.png)");
    command->add_option("--frames", settings.frames, "Such as 1,5,10-40:5");
    command->add_option("--of", settings.stepped, "The timelines that --frames steps through (the root)");
    command->add_option("--set", settings.gotos, "PATH=FRAME");
    command->add_option("--number", settings.numbers, "PATH=NUMBER, for a counter");
    command->add_option("--hide", settings.hidden, "PATH");
    command->add_option("--area", request.area, "X,Y,WIDTH,HEIGHT (the stage)")->delimiter(',')->expected(4);
    command->add_option("--scale", settings.scale, "Pixels for each unit");
    command->add_option("--columns", settings.columns);
    command->add_option("--backdrop", settings.backdrop, "A colour such as #EBC27C");
    command->add_option("--over", request.over, "A clip to draw behind it");
    command->add_flag("--small", settings.small, "Use the QURT textures");
    return command;
}

bool runBake(const bake::BakeSettings& settings) {
    const bake::BakeOutcome outcome = bake::runJobs(bake::allJobs(settings.artFolder), settings);
    for (const std::string& error : outcome.errors) {
        std::cerr << error << '\n';
    }
    return outcome.errors.empty();
}

// Both parameters are copies, because the names and the addresses are filled in here.
bool runSheet(bake::BakeSettings bakeSettings, SheetRequest request) {
    bake::SheetSettings& settings = request.settings;
    settings.clip = bake::locateClip(bakeSettings.artFolder, request.clip);
    // Replaces any names given on the command line, so that only the atlases on the sheet are
    // baked.
    bakeSettings.names = {settings.clip.atlas};
    if (!request.over.empty()) {
        settings.over = bake::locateClip(bakeSettings.artFolder, request.over);
        bakeSettings.names.push_back(settings.over->atlas);
    }
    if (!request.area.empty()) {
        // Without --area the settings keep their own default.
        settings.area = {request.area[0], request.area[1], request.area[2], request.area[3]};
    }
    // A sheet drawn after a failed bake could show old assets.
    if (!runBake(bakeSettings)) {
        return false;
    }
    const platform::Bytes png = platform::codec::encodePng(bake::drawContactSheet(bakeSettings.assetsFolder, settings));
    // Written in place: renaming over the user's path, as assets are written, would replace a link or a device.
    const auto written =
        platform::storage::writeFile(request.output.empty() ? request.clip + ".png" : request.output, png);
    if (!written) {
        throw std::runtime_error(written.error().message);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    try {
        bake::BakeSettings settings{HAF_ART_FOLDER, platform::storage::applicationFolder() / "assets"};
        // Flushed so that each line appears at once, also when the output goes to a pipe.
        settings.onProgress = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
        SheetRequest request;

        CLI::App app("Turns Hurlafossil's art into its assets. See docs/art.md.");
        addBakeOptions(app, settings);
        const CLI::App* sheet = addSheetCommand(app, request);
        // Returns from `main` by itself after a mistake in the arguments or a request for help.
        CLI11_PARSE(app, argc, argv);

        return (sheet->parsed() ? runSheet(settings, request) : runBake(settings)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
