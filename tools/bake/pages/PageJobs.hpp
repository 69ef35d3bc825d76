#pragma once

#include "tools/bake/jobs/Job.hpp"

namespace bake {

/// One job for each web page in art/pages/. Each `{{FILE}}` in a page becomes a data address that holds that SVG file
/// of art/, so that the page needs nothing beside it.
[[nodiscard]] std::vector<Job> pageJobs(const std::filesystem::path& artFolder);

} // namespace bake
