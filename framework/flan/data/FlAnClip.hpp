#pragma once

/// The records of a baked animation. The exporter writes them; players only read them, so one clip may be shared
/// by any number of players. The pictures are not in the clip: an image layer names a numbered image of an atlas.

#include "framework/Prelude.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace com::pellbrook::flan {

/// One child placed on a frame.
struct FlAnLayer {
    enum class Type { IMAGE = 1, TIMELINE = 2 };
    static constexpr Type IMAGE = Type::IMAGE;
    static constexpr Type TIMELINE = Type::TIMELINE;

    /// The image's number, or the index into the clip's timeline library.
    int libraryID = 0;
    Type type = IMAGE;
    /// The index into the clip's path library when referencable. Otherwise a number from a second series that only
    /// says which layers of different frames are the same instance.
    int pathID = 0;
    /// False when the instance's path contains "instance": it has no name that a caller could use.
    bool referencable = true;
    /// The placement in the parent timeline's space; for an image it maps pixels, after the pivot shift.
    Matrix matrix;
    /// Where the child's origin lies inside its image, in pixels.
    double pivotX = 0;
    double pivotY = 0;
    /// Stored on request; players draw every image opaque.
    double alpha = 1;

    bool operator==(const FlAnLayer&) const = default;
};

struct FlAnFrame {
    /// Bottom to top.
    std::vector<FlAnLayer> layers;
    /// Always the length of `layers`.
    int layersNum = 0;

    bool operator==(const FlAnFrame&) const = default;
};

struct FlAnTimeline {
    /// `framesNum` + 1 slots. Frames count from 1, so slot 0 is empty, as is every frame that was not baked.
    std::vector<std::optional<FlAnFrame>> frames;
    int framesNum = 0;
    /// Each label's first baked frame.
    std::map<std::string, int, std::less<>> frameLabels;
    /// The most images that one frame draws, nested timelines included.
    int maxImages = 0;

    bool operator==(const FlAnTimeline&) const = default;
};

struct FlAnClip {
    /// A timeline stands after every timeline nested in it, so the root's is the last.
    std::vector<FlAnTimeline> timelineLibrary;
    /// The dotted path of every referencable instance; the root's, "", is the last.
    std::vector<std::string> pathLibrary;
    FlAnLayer root;
    Matrix originalTransform;
    int maxRef = -1;
    /// -1 in every file. The first player of a clip fills it in with `maxPathID`.
    int maxNonRef = -1;

    bool operator==(const FlAnClip&) const = default;
};

/// The largest path id of any layer, referencable or not; 0 when there is no layer.
[[nodiscard]] int maxPathID(const FlAnClip& clip);

/// Says which rule that players rely on the clip breaks, or nothing when it is sound.
[[nodiscard]] std::optional<std::string> findDefect(const FlAnClip& clip);

} // namespace com::pellbrook::flan
