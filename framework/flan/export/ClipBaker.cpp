/*
 * Bakes a tree of timeline clips into the flat records of a `FlAnClip`. A first walk steps through
 * the frames, records each child's placement and registers its image. `measure` then follows the
 * recorded tree from the root to tell the image library how large each image is shown. Only after
 * the library has finished can `finish` fit the layers to their images and fill the records. The
 * tables of timelines and path ids belong to the baker and are not cleared, and the records are
 * moved out at the end, so one baker bakes one clip.
 */
#include "framework/flan/export/ClipBaker.hpp"

#include "platform/classic/TimelineClip.hpp"

#include <algorithm>
#include <array>

namespace com::pellbrook::flan::exporter {
namespace {

constexpr std::string_view UNNAMED_MARK = "instance";
// Contains the mark above, so a flattened image is never referencable.
const std::string FLAT_IMAGE_NAME = "instanceFlatImage";

// The root's path is empty and gets no dot: "arm" under the root stays "arm", and "hand" under it
// is "arm.hand".
std::string childPath(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + '.' + name;
}

/// An object without a name would share its parent's path, and cannot be addressed anyway.
std::string nameOf(const classic::DisplayObject& child, int index) {
    return child.name().empty() ? std::string(UNNAMED_MARK) + "#" + std::to_string(index) : child.name();
}

/// Moves frames 1 to n on by `shift` slots, wrapping around; slot 0 stays.
template <typename Frame>
void shiftFrames(std::vector<Frame>& slots, int shift) {
    const int count = static_cast<int>(slots.size()) - 1;
    // The double remainder turns a negative shift into a forward one. With frames A B C D, a shift
    // of 1 gives D A B C, and -1 counts as 3 and gives B C D A. There must be at least one frame,
    // as `count` is a divisor.
    std::rotate(slots.begin() + 1, slots.end() - (shift % count + count) % count, slots.end());
}

/// True when `first` makes no direction shorter than `second` does.
bool stretchesAtLeastAs(const Matrix& first, const Matrix& second) {
    constexpr double NOISE = 1e-9;
    // The excess in squared length is a quadratic form of the direction, which must be nowhere negative.
    const auto form = [](const Matrix& m) {
        return std::array{m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d, m.a * m.c + m.b * m.d};
    };
    const double xx = form(first)[0] - form(second)[0] + NOISE;
    const double yy = form(first)[1] - form(second)[1] + NOISE;
    const double xy = form(first)[2] - form(second)[2];
    // Such a form is nowhere negative when both diagonal terms and the determinant are not. Scale
    // 2 against scale 1 leaves 3, 3 and 0 and passes; scales (2, 1) against (1, 2) leave 3 and -3
    // and fail, as neither covers the other. The noise lets equal matrices pass in spite of
    // rounding.
    return xx >= 0 && yy >= 0 && xx * yy >= xy * xy;
}

} // namespace

bool isFrameStill(const classic::Container& container) {
    // Children that are not timeline clips count as still, and so does an empty container.
    return std::ranges::all_of(container.children(), [](const auto& child) {
        const auto* clip = dynamic_cast<const classic::TimelineClip*>(child.get());
        return !clip || FlAnExporter::isTimelineClipStill(*clip);
    });
}

ClipBaker::ClipBaker(ImageLibrary& library, const FlAnExportOptions& options, bool checkProcessedTimelines)
    : _options(options), _checkProcessedTimelines(checkProcessedTimelines), _images(library, options) {}

FlAnClip ClipBaker::bakeClip(classic::TimelineClip& root) {
    FlAnClip clip;
    clip.originalTransform = root.matrix();
    Child top = bakeTimeline(root, "", 1);
    clip.root = top.layer;

    top.authored = {}; // players draw the root at identity
    measure(top, {});
    _images.finish();

    for (Timeline& timeline : _timelines) {
        clip.timelineLibrary.push_back(finish(timeline));
    }
    // Ids are handed out without gaps from 0, so every slot of the library receives a path.
    clip.pathLibrary.resize(_referencableIDs.size());
    for (const auto& [path, id] : _referencableIDs) {
        clip.pathLibrary[id] = path;
    }
    return clip;
}

std::optional<FlAnLayer> ClipBaker::bakeLoneImage(classic::DisplayObject& object) {
    const auto image = bakeImage(object, "");
    if (!image) {
        return std::nullopt;
    }
    // Measured at identity, so the object's own matrix does not affect the size of the image.
    _images.showAt(image->layer.libraryID, {});
    _images.finish();
    return image->layer;
}

ClipBaker::Child ClipBaker::bakeTimeline(classic::TimelineClip& clip, const std::string& path, int depth) {
    const int shift = _options.getFrameShift(path);
    if (const auto processed = _processed.find(&clip); processed != _processed.end() && shift == 0) {
        // The frames are shared, but the placement and path id are still made for this occurrence.
        return place(clip, path, FlAnLayer::TIMELINE, processed->second);
    }

    Timeline timeline = bakeFrames(clip, path, depth);
    shiftFrames(timeline.record.frames, shift);
    // Both lists must turn together, since `finish` pairs them slot by slot.
    shiftFrames(timeline.frames, shift);

    // The id is taken only after the frames are baked. Nested timelines have been added by then
    // and stand before this one, as `findDefect` demands.
    const int id = static_cast<int>(_timelines.size());
    _timelines.push_back(std::move(timeline));
    if (_checkProcessedTimelines) {
        _processed[&clip] = id;
    }
    return place(clip, path, FlAnLayer::TIMELINE, id);
}

ClipBaker::Timeline ClipBaker::bakeFrames(classic::TimelineClip& clip, const std::string& path, int depth) {
    const int count = clip.totalFrames();
    if (count > 1) {
        trace("FlAnExporter.getTimeline :", count, path.empty() ? clip.name() : path);
    }
    Timeline timeline;
    timeline.record.framesNum = count;
    timeline.record.frames.resize(count + 1);
    timeline.frames.resize(count + 1);

    // Breaking apart overrules the flatten option but not the depth limit.
    const bool flatten =
        (_options.getFlattenLayers(path) && !_options.getBreakApart(path)) || depth >= _options.getDepthLimit(path);
    const int end = _options.getEndFrame(path);
    const int last = end == 0 ? count : std::min(end, count);
    // Frames outside the range keep empty slots. With 20 frames, a start of 5 and an end of 0,
    // frames 5 to 20 are baked.
    for (int frame = std::max(1, _options.getStartFrame(path)); frame <= last; ++frame) {
        // The clip itself is moved, and its label and children are read afterwards, so this has to
        // come first in the loop.
        clip.gotoAndStop(frame);
        if (!clip.currentFrameLabel().empty()) {
            // `emplace` keeps an existing entry, so a label that spans several frames stays with
            // the first one baked.
            timeline.record.frameLabels.emplace(clip.currentFrameLabel(), frame);
        }
        timeline.record.frames[frame].emplace();
        timeline.frames[frame] =
            flatten && isFrameStill(clip) ? bakeFlatFrame(clip, path) : bakeChildren(clip, path, depth);
        timeline.record.maxImages = std::max(timeline.record.maxImages, countImages(timeline.frames[frame]));
    }
    return timeline;
}

std::vector<ClipBaker::Child> ClipBaker::bakeChildren(const classic::TimelineClip& clip, const std::string& path,
                                                      int depth) {
    std::vector<Child> children;
    for (int index = 0; index < clip.numChildren(); ++index) {
        classic::DisplayObject& object = *clip.childAt(index);
        const std::string ownPath = childPath(path, nameOf(object, index));
        // Skipping here drops everything nested in the object too, and no path id is used up for
        // it.
        if (_options.getIgnore(ownPath)) {
            continue;
        }
        auto* nested = dynamic_cast<classic::TimelineClip*>(&object);
        if (nested && (_options.getBreakApart(ownPath) || !FlAnExporter::isTimelineClipStill(*nested))) {
            children.push_back(bakeTimeline(*nested, ownPath, depth + 1));
        } else if (const auto image = bakeImage(object, ownPath)) {
            children.push_back(*image);
        }
    }
    return children;
}

std::vector<ClipBaker::Child> ClipBaker::bakeFlatFrame(classic::TimelineClip& clip, const std::string& path) {
    auto image = bakeImage(clip, childPath(path, FLAT_IMAGE_NAME));
    if (!image) {
        return {};
    }
    // The image stands in the timeline's own space, so it is shown at the scale that the timeline is shown at.
    image->layer.matrix = {};
    image->authored = {};
    return {*image};
}

std::optional<ClipBaker::Child> ClipBaker::bakeImage(classic::DisplayObject& object, const std::string& path) {
    // Comes before `place`, so an object that yields no image takes no path id.
    const auto use = _images.add(object, path);
    if (!use) {
        return std::nullopt;
    }
    Child child = place(object, path, FlAnLayer::IMAGE, use->libraryID);
    child.use = *use;
    child.optimiseScale = _options.getOptimiseScale(path);
    if (_options.getAllowAlpha(path)) {
        child.layer.alpha = object.alpha();
    }
    return child;
}

ClipBaker::Child ClipBaker::place(const classic::DisplayObject& object, const std::string& path, FlAnLayer::Type type,
                                  int libraryID) {
    FlAnLayer layer;
    layer.type = type;
    layer.libraryID = libraryID;
    layer.matrix = object.matrix();
    // Only the translation is scaled: at a scale of 2, a `tx` of 10 becomes 20 while the other
    // four terms stay. The unscaled matrix is returned beside the layer, for measuring.
    layer.matrix.tx *= _options.scale;
    layer.matrix.ty *= _options.scale;
    layer.referencable = path.find(UNNAMED_MARK) == std::string::npos;
    auto& ids = layer.referencable ? _referencableIDs : _otherIDs;
    // A path seen before keeps its id, which is what links an instance across frames. A new path
    // gets the size of the map before insertion, the next free number.
    layer.pathID = ids.try_emplace(path, static_cast<int>(ids.size())).first->second;
    return {layer, object.matrix()};
}

int ClipBaker::countImages(const std::vector<Child>& children) const {
    int count = 0;
    for (const Child& child : children) {
        // A nested timeline counts with its fullest frame, so the result is an upper bound: two
        // images and a timeline of at most 3 give 5.
        count += child.layer.type == FlAnLayer::IMAGE ? 1 : _timelines[child.layer.libraryID].record.maxImages;
    }
    return count;
}

/// Measuring follows the walk, so that a timeline that is baked once counts at every size its parent gives it.
void ClipBaker::measure(const Child& child, const Matrix& above) {
    const Matrix matrix = child.authored.then(above);
    if (child.layer.type == FlAnLayer::IMAGE) {
        _images.showAt(child.layer.libraryID, child.optimiseScale ? matrix : Matrix{});
        return;
    }
    Timeline& timeline = _timelines[child.layer.libraryID];
    // If an earlier visit stretched every direction at least as much, the images inside have
    // already been shown as large, and walking them again would add nothing.
    if (std::ranges::any_of(timeline.measuredUnder,
                            [&](const Matrix& earlier) { return stretchesAtLeastAs(earlier, matrix); })) {
        return;
    }
    timeline.measuredUnder.push_back(matrix);
    for (const std::vector<Child>& frame : timeline.frames) {
        for (const Child& inner : frame) {
            measure(inner, matrix);
        }
    }
}

FlAnTimeline ClipBaker::finish(Timeline& timeline) const {
    for (std::size_t slot = 0; slot < timeline.frames.size(); ++slot) {
        for (Child& child : timeline.frames[slot]) {
            if (child.layer.type == FlAnLayer::IMAGE) {
                _images.fit(child.layer, child.use);
            }
            // Read inside the loop because an empty slot has no record. A slot with children
            // always has one, as both are filled for the same frame and shifted alike.
            FlAnFrame& frame = *timeline.record.frames[slot];
            frame.layers.push_back(child.layer);
            ++frame.layersNum;
        }
    }
    return std::move(timeline.record);
}

} // namespace com::pellbrook::flan::exporter
