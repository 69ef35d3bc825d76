/*
 * Lists the sound jobs by scanning two source folders, and does the work of each when it is run. A
 * tune becomes one stereo loop, while a sheet becomes one mono file per effect, looped or not as
 * the effect asks. Listing reads no sound source; that happens inside the job, through its
 * context.
 */
#include "tools/bake/sound/SoundJobs.hpp"

#include "tools/bake/sound/EffectSheet.hpp"
#include "tools/bake/sound/Mp3Encoder.hpp"
#include "tools/bake/sound/Tune.hpp"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int VERSION = 1;

void bakeEffects(JobContext& context, const std::string& file) {
    EffectSheet sheet(readElement(context, file));
    const std::vector<const Element*> effects = sheet.effects();
    for (const Element* effect : effects) {
        const auto encode = isLoop(*effect) ? encodeMp3Loop : encodeMp3;
        // The file is named after the effect and not after its sheet, so ids have to differ across
        // sheets too.
        context.write("sfx/" + effect->text("id") + ".mp3", encode(sheet.render(*effect), 1));
    }
    context.remark(fmt::format("{} effects", effects.size()));
}

void bakeTune(JobContext& context, const std::string& name) {
    const std::string file = "music/" + name + ".abc";
    const Samples stereo = renderTune(context.read(file), file);
    context.write("music/" + name + ".mp3", encodeMp3Loop(stereo, 2));
    // Interleaved stereo holds two samples per moment, so half the count gives the duration.
    context.remark(fmt::format("{:.1f} s", secondsAt(stereo.size() / 2)));
}

} // namespace

std::vector<Job> soundJobs(const std::filesystem::path& art) {
    std::vector<Job> jobs;
    for (const std::filesystem::path file : namesIn(art / "music")) {
        if (const std::string name = file.stem(); file.extension() == ".abc") {
            // The job runs after this loop has moved on, so it holds its own copy of the name.
            jobs.push_back({"sound/music/" + name, VERSION, [name](JobContext& context) { bakeTune(context, name); }});
        }
    }
    for (const std::filesystem::path file : namesIn(art / "sound")) {
        if (const std::string name = file.stem(); file.extension() == ".xml") {
            jobs.push_back({"sound/sfx/" + name, VERSION,
                            [name](JobContext& context) { bakeEffects(context, "sound/" + name + ".xml"); }});
        }
    }
    return jobs;
}

} // namespace bake
