#pragma once

#include "tools/bake/jobs/Job.hpp"

namespace bake {

/// One job for each description art/particles/EFFECT/NAME.xml: it is checked, and shipped under the same path.
[[nodiscard]] std::vector<Job> particleJobs(const std::filesystem::path& artFolder);

} // namespace bake
