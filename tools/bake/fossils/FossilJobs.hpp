#pragma once

#include "tools/bake/jobs/Job.hpp"

namespace bake {

/// The job "fossils", which makes the museum's catalogue file and the atlas "bone" from art/fossils/.
[[nodiscard]] std::vector<Job> fossilJobs(const std::filesystem::path& artFolder);

} // namespace bake
