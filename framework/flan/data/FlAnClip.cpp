/*
 * Checks that a clip keeps the rules its players rely on, and finds its largest path id.
 * `findDefect` goes through the timelines in library order and stops at the first broken rule.
 * Each timeline has its structure checked before its cost is worked out, because `extentOf` looks
 * up nested timelines by index without testing the index. The costs gathered so far serve as the
 * table for the timelines that follow.
 */
#include "framework/flan/data/FlAnClip.hpp"

#include <algorithm>
#include <cstdint>

namespace com::pellbrook::flan {
namespace {

// Players recurse once per level and visit every instance each frame. Both limits lie far above any drawn clip.
constexpr int MAX_DEPTH = 64;
// Also the bound for path ids that have no library entry to be checked against.
constexpr std::int64_t MAX_INSTANCES = 1 << 18;

using Defect = std::optional<std::string>;

/// What playing a timeline can cost at worst.
struct Extent {
    // The defaults describe a lone image: one level, one instance.
    int depth = 1;
    std::int64_t instances = 1;
};

bool indexes(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

/// `timelinesBefore` is how many timelines the layer may name; as those all stand earlier, none can hold itself.
Defect findLayerDefect(const FlAnLayer& layer, const FlAnClip& clip, std::size_t timelinesBefore) {
    if (layer.type != FlAnLayer::IMAGE && layer.type != FlAnLayer::TIMELINE) {
        return "a layer is neither an image nor a timeline";
    }
    if (layer.type == FlAnLayer::TIMELINE && !indexes(layer.libraryID, timelinesBefore)) {
        return "a layer names a timeline that does not stand before its own";
    }
    // Only image ids are still open here, and they have no upper bound to test because the clip
    // does not hold the images.
    if (layer.libraryID < 0) {
        return "an image id is negative";
    }
    if (!indexes(layer.pathID, layer.referencable ? clip.pathLibrary.size() : MAX_INSTANCES)) {
        return "a path id is out of range";
    }
    return std::nullopt;
}

Defect findTimelineDefect(const FlAnTimeline& timeline, const FlAnClip& clip, std::size_t index) {
    // On an empty vector `size() - 1` wraps round to the largest value and differs from the count,
    // so `front` is never called on it. Ten frames need eleven slots, with slot 0 empty.
    if (timeline.framesNum < 1 || timeline.frames.size() - 1 != static_cast<std::size_t>(timeline.framesNum) ||
        timeline.frames.front()) {
        return "a timeline's frames do not match their count";
    }
    for (const auto& [label, frame] : timeline.frameLabels) {
        if (frame < 1 || frame > timeline.framesNum) {
            return "a label names no frame";
        }
    }
    for (const auto& frame : timeline.frames) {
        if (!frame) {
            continue;
        }
        // A negative count becomes a huge number in the cast and so fails as well.
        if (static_cast<std::size_t>(frame->layersNum) != frame->layers.size()) {
            return "a frame's layers do not match their count";
        }
        for (const FlAnLayer& layer : frame->layers) {
            if (Defect defect = findLayerDefect(layer, clip, index)) {
                return defect;
            }
        }
    }
    return std::nullopt;
}

// Takes the worst frame, separately for depth and for instances, and counts the timeline itself as
// one. A frame with two images and a nested timeline of depth 2 and 4 instances costs 1 + 1 + 1 +
// 4 = 7 instances at depth 3.
Extent extentOf(const FlAnTimeline& timeline, const std::vector<Extent>& earlier) {
    Extent extent;
    for (const auto& frame : timeline.frames) {
        if (!frame) {
            continue;
        }
        std::int64_t instances = 1;
        for (const FlAnLayer& layer : frame->layers) {
            const Extent child = layer.type == FlAnLayer::TIMELINE ? earlier[layer.libraryID] : Extent{};
            instances += child.instances;
            extent.depth = std::max(extent.depth, child.depth + 1);
        }
        extent.instances = std::max(extent.instances, instances);
    }
    return extent;
}

} // namespace

int maxPathID(const FlAnClip& clip) {
    int largest = 0;
    for (const FlAnTimeline& timeline : clip.timelineLibrary) {
        for (const auto& frame : timeline.frames) {
            if (!frame) {
                continue;
            }
            for (const FlAnLayer& layer : frame->layers) {
                largest = std::max(largest, layer.pathID);
            }
        }
    }
    return largest;
}

std::optional<std::string> findDefect(const FlAnClip& clip) {
    if (clip.root.type != FlAnLayer::TIMELINE || !clip.root.referencable) {
        return "the root is not a referencable timeline";
    }
    if (Defect defect = findLayerDefect(clip.root, clip, clip.timelineLibrary.size())) {
        return defect;
    }
    std::vector<Extent> extents;
    for (const FlAnTimeline& timeline : clip.timelineLibrary) {
        // One extent is stored per accepted timeline, so their number is the index of the one
        // being checked.
        if (Defect defect = findTimelineDefect(timeline, clip, extents.size())) {
            return defect;
        }
        extents.push_back(extentOf(timeline, extents));
        // Testing at once keeps every extent that later timelines add up within the limits, so the
        // sums stay small.
        if (extents.back().depth > MAX_DEPTH || extents.back().instances > MAX_INSTANCES) {
            return "timelines are nested beyond what a player can show";
        }
    }
    // -1 means that no player has filled the field in yet; any other value must be exact.
    if (clip.maxNonRef != -1 && clip.maxNonRef != maxPathID(clip)) {
        return "the largest path id is misstated";
    }
    return std::nullopt;
}

} // namespace com::pellbrook::flan
