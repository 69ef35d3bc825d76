#pragma once

#include "tools/bake/jobs/Job.hpp"

namespace bake {

/// A job for each sheet of effects in art/sound and for each tune in art/music.
[[nodiscard]] std::vector<Job> soundJobs(const std::filesystem::path& art);

} // namespace bake
