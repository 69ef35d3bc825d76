#pragma once

#include "tools/bake/source/Element.hpp"

namespace bake {

/// One job for each folder of art/clips/, named after it: its clips, its atlas and its loose pictures.
[[nodiscard]] std::vector<Job> atlasJobs(const std::filesystem::path& artFolder);

/// The expanded top-level elements of one of those folders.
[[nodiscard]] std::vector<Element> atlasSources(JobContext& context, const std::string& atlas);

/// The prefix of the images of a `<clip>`.
[[nodiscard]] std::string prefixOf(const Element& clip);

} // namespace bake
