#include "tools/bake/clips/AuthoredClip.hpp"

#include "platform/classic/BitmapObject.hpp"

#include <fmt/format.h>

#include <utility>

namespace bake {
namespace {

using platform::Matrix;
using platform::classic::TimelineClip;

/// The exporter lets no caller address a path that holds this word.
const std::string UNNAMED = "instance";

/// More layers than this that keep their places are stored once, as a timeline of one frame, not on every frame.
constexpr int LOOSE_LAYERS = 2;

/// Builds one classic timeline at one path. Groups dissolve into the matrices of what they hold.
class TimelineAuthor {
public:
    TimelineAuthor(AuthoredClip& clip, PictureStore& pictures, std::string path)
        : _clip(clip), _pictures(pictures), _path(std::move(path)) {}

    /// For a group, a timeline of one frame with its content.
    std::shared_ptr<TimelineClip> build(const Node& node, double alpha) {
        _clip.options.addBreakApart(_path);
        _isAnimated = node.frames > 1;
        std::vector<TimelineClip::Frame> frames;
        for (_frame = 1; _frame <= node.frames; ++_frame) {
            for (const Node& child : node.children) {
                place(child, {}, alpha);
            }
            const auto label = node.labels.find(_frame);
            frames.push_back({std::exchange(_placements, {}), label != node.labels.end() ? label->second : ""});
            _names.clear();
        }
        return std::make_shared<TimelineClip>(std::move(frames));
    }

private:
    void place(const Node& node, const Matrix& outer, double outerAlpha) {
        if (!node.placement.isPresent(_frame)) {
            return;
        }
        const Matrix matrix = node.placement.matrix(_frame).then(outer);
        const double alpha = outerAlpha * node.placement.alpha(_frame);
        // A timeline stays on the frame even when it cannot be seen, so that it keeps its state.
        const bool shows = alpha > 0 && matrix.determinant() != 0;
        if (node.kind == Node::Kind::Group && (!_isAnimated || settledLayers(node).value_or(0) <= LOOSE_LAYERS)) {
            for (const Node& child : node.children) {
                place(child, matrix, alpha);
            }
        } else if (shows && node.kind == Node::Kind::Picture) {
            placePicture(node, matrix, alpha);
        } else if (shows || node.kind == Node::Kind::Timeline) {
            placeTimeline(node, matrix, alpha);
        }
    }

    void placePicture(const Node& node, const Matrix& matrix, double alpha) {
        const PictureStore::Raster& raster = _pictures.raster(node.ticket);
        if (!raster.texels) {
            return;
        }
        _clip.sources.emplace(std::pair(raster.texels->width(), raster.texels->height()), raster.source);
        const auto object = std::make_shared<platform::classic::BitmapObject>(raster.texels);
        // Unnamed images have no state in a player, so one path serves them all.
        object->setName(UNNAMED);
        _placements.push_back(
            {object, raster.texelsToUnits.then(matrix), platform::classic::ColourTransform::opacity(alpha)});
    }

    void placeTimeline(const Node& node, const Matrix& matrix, double alpha) {
        const std::string name = node.name.empty() ? UNNAMED + std::to_string(serialOf(node)) : node.name;
        if (!_names.insert(name).second) {
            throw ArtError(node.where, fmt::format("frame {} already has an instance called \"{}\"", _frame, name));
        }
        std::shared_ptr<TimelineClip>& timeline = _timelines[{name + " " + node.signature, alpha}];
        if (!timeline) {
            timeline = TimelineAuthor(_clip, _pictures, _path.empty() ? name : _path + "." + name).build(node, alpha);
            timeline->setName(name);
        }
        _placements.push_back({timeline, matrix});
    }

    std::size_t serialOf(const Node& node) { return _serials.try_emplace(&node, _serials.size()).first->second; }

    AuthoredClip& _clip;
    PictureStore& _pictures;
    const std::string _path;
    bool _isAnimated = false;
    std::map<const Node*, std::size_t> _serials;
    std::map<std::pair<std::string, double>, std::shared_ptr<TimelineClip>> _timelines;

    // Of the frame being built.
    int _frame = 1;
    std::vector<TimelineClip::Placement> _placements;
    std::set<std::string> _names;
};

} // namespace

AuthoredClip author(const Node& scene, PictureStore& pictures) {
    AuthoredClip clip;
    // The pictures come at their final size, and the atlas gives them their gutter.
    clip.options.addOptimiseScale("", false);
    clip.options.pngEdge = 0;
    clip.root = TimelineAuthor(clip, pictures, "").build(scene, 1);
    return clip;
}

} // namespace bake
