#pragma once

#include "framework/flan/export/FlAnExportOptions.hpp"
#include "platform/classic/TimelineClip.hpp"
#include "tools/bake/clips/Scene.hpp"

namespace bake {

/// A scene as classic timeline clips, with the options under which the exporter keeps its timelines and its texels.
struct AuthoredClip {
    std::shared_ptr<platform::classic::TimelineClip> root;
    com::pellbrook::flan::exporter::FlAnExportOptions options;
    /// The first source of an image of each width and height, for telling what fills a page.
    std::map<std::pair<int, int>, Where> sources;
};

[[nodiscard]] AuthoredClip author(const Node& scene, PictureStore& pictures);

} // namespace bake
