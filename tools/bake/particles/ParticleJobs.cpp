/*
 * Makes a job for each file two levels below the particles folder, which ships the file once it
 * parses.
 */
#include "tools/bake/particles/ParticleJobs.hpp"

#include "platform/gpu/ParticleConfig.hpp"

namespace bake {
namespace {

void ship(JobContext& context, const std::string& file) {
    const std::string description = context.read(file);
    // The parsed result serves only as a check; the bytes written are those of the source.
    if (const auto config = platform::gpu::ParticleConfig::fromXml(description); !config) {
        throw ArtError(Where{file}, config.error().message);
    }
    context.write(file, description);
}

} // namespace

std::vector<Job> particleJobs(const std::filesystem::path& artFolder) {
    const std::filesystem::path folder = "particles";
    std::vector<Job> jobs;
    for (const std::string& effect : namesIn(artFolder / folder)) {
        // A plain file directly in the particles folder yields no names here, and so no job.
        for (const std::string& name : namesIn(artFolder / folder / effect)) {
            const std::string file = folder / effect / name;
            // Captured by value, since the job runs after this loop has ended.
            jobs.push_back({.name = file, .run = [file](JobContext& context) { ship(context, file); }});
        }
    }
    return jobs;
}

} // namespace bake
