/*
 * Asks each planner for its jobs in the art folder and joins them into one list.
 */
#include "tools/bake/clips/AtlasJobs.hpp"
#include "tools/bake/fossils/FossilJobs.hpp"
#include "tools/bake/jobs/Bake.hpp"
#include "tools/bake/pages/PageJobs.hpp"
#include "tools/bake/particles/ParticleJobs.hpp"
#include "tools/bake/sound/SoundJobs.hpp"

namespace bake {
namespace {

// Jobs come out in this order. A planner may add none, as fossilJobs does without a catalogue.
constexpr Planner PLANNERS[]{
    fossilJobs, soundJobs, atlasJobs, particleJobs, pageJobs,
};

} // namespace

std::vector<Job> allJobs(const std::filesystem::path& artFolder) {
    std::vector<Job> jobs;
    for (const Planner plan : PLANNERS) {
        const std::vector<Job> planned = plan(artFolder);
        jobs.insert(jobs.end(), planned.begin(), planned.end());
    }
    return jobs;
}

} // namespace bake
