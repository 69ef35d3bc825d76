/*
 * Turns a clip into a tree of AMF values and back. Writing runs from `clipToAmf` down through the
 * `write` overloads to the single layer, with `FrameWriter` reusing the values of layers that have
 * not changed. Reading mirrors this in the `read` overloads of `ClipReader`, which fill a clip in
 * place and share one error and one byte count, so that one failure anywhere fails the whole clip.
 * Both directions take their class names from the one `Aliases` table.
 */
#include "framework/flan/export/FlAnRecords.hpp"

#include "platform/core/Immortal.hpp"

namespace com::pellbrook::flan::exporter {
namespace {

// Order matters in these name lists: the `write` functions give their values by position, while
// `ClipReader` asks for them by name. Whoever adds or moves a name must change the matching
// `write` in the same way, or values land under the wrong names.
struct Aliases {
    amf::TraitsHandle clip =
        amf::registerClassAlias("com.pellbrook.flan.data.FlAnClip",
                                {"timelineLibrary", "pathLibrary", "root", "originalTransform", "maxRef", "maxNonRef"});
    amf::TraitsHandle timeline = amf::registerClassAlias("com.pellbrook.flan.data.FlAnTimeline",
                                                         {"frames", "framesNum", "frameLabels", "maxImages"});
    amf::TraitsHandle frame = amf::registerClassAlias("com.pellbrook.flan.data.FlAnFrame", {"layers", "layersNum"});
    amf::TraitsHandle layer =
        amf::registerClassAlias("com.pellbrook.flan.data.FlAnLayer",
                                {"libraryID", "type", "pathID", "referencable", "matrix", "pivotX", "pivotY", "alpha"});
    amf::TraitsHandle image = amf::registerClassAlias("com.pellbrook.flan.data.FlAnImage");
    amf::TraitsHandle matrix = amf::registerClassAlias("platform.Matrix", {"a", "b", "c", "d", "tx", "ty"});
    amf::TraitsHandle dictionary = amf::registerClassAlias("platform.Dictionary");
    amf::TraitsHandle string = amf::registerClassAlias("platform.String");
    amf::TraitsHandle strings = amf::registerClassAlias("platform.StringVector");
};

const Aliases& aliases() {
    return platform::immortal<Aliases>(); // a worker may still be decoding while the program exits
}

// Writing

amf::Value write(const Matrix& m) {
    return amf::Object{aliases().matrix, {m.a, m.b, m.c, m.d, m.tx, m.ty}};
}

amf::Value write(const FlAnLayer& layer) {
    return amf::Object{aliases().layer,
                       {layer.libraryID, static_cast<int>(layer.type), layer.pathID, layer.referencable,
                        write(layer.matrix), layer.pivotX, layer.pivotY, layer.alpha}};
}

/// Writes the frames of one timeline. Most layers stand still from frame to frame; those share one value, which the
/// file then holds once.
class FrameWriter {
public:
    amf::Value operator()(const FlAnFrame& frame) {
        amf::ObjectVector layers{aliases().layer->alias, {}, true};
        for (const FlAnLayer& layer : frame.layers) {
            auto& [last, value] = _lastOfInstance[{layer.referencable, layer.pathID}];
            // A new map entry holds a default layer and a null value. Without the null test, a
            // layer equal to the default would pass for already written and go out as null. A
            // layer that rests in frames 1 to 3 and moves in frame 4 is written twice; frames 2
            // and 3 reuse the first value.
            if (value.isNull() || last != layer) {
                last = layer;
                value = write(layer);
            }
            layers.items.push_back(value);
        }
        return amf::Object{aliases().frame, {std::move(layers), frame.layersNum}};
    }

private:
    std::map<std::pair<bool, int>, std::pair<FlAnLayer, amf::Value>> _lastOfInstance;
};

amf::Value write(const FlAnTimeline& timeline) {
    FrameWriter writeFrame;
    amf::ObjectVector frames{aliases().frame->alias, {}, true};
    for (const auto& frame : timeline.frames) {
        // A frame that was not baked goes out as null and is not skipped, because frames are
        // looked up by index.
        frames.items.push_back(frame ? writeFrame(*frame) : amf::Value{});
    }
    amf::Dictionary labels;
    for (const auto& [label, frame] : timeline.frameLabels) {
        labels.entries.push_back({label, frame});
    }
    return amf::Object{aliases().timeline,
                       {std::move(frames), timeline.framesNum, std::move(labels), timeline.maxImages}};
}

// Reading

/// Fills records from values, remembering the first thing that is not what it should be.
class ClipReader {
public:
    Result<FlAnClip> readClip(const amf::Value& value) {
        FlAnClip clip;
        if (isRecord(value, aliases().clip)) {
            read(value["timelineLibrary"], clip.timelineLibrary);
            read(value["pathLibrary"], clip.pathLibrary);
            read(value["root"], clip.root);
            read(value["originalTransform"], clip.originalTransform);
            read(value["maxRef"], clip.maxRef);
            read(value["maxNonRef"], clip.maxNonRef);
        }
        if (_error) {
            return *_error;
        }
        return clip;
    }

private:
    /// A file can repeat a long list by reference for two bytes, so its size says nothing of what it unfolds to.
    static constexpr std::size_t MAX_UNFOLDED_BYTES = std::size_t{128} << 20U;

    // Returns whether the read is still free of errors, not whether this one condition held. After
    // the first failure each later check fails too, so the readers of records and lists stop
    // early, and the message stays that of the first failure.
    bool expect(bool condition, std::string_view otherwise) {
        if (!condition && !_error) {
            _error = Error{std::string(otherwise)};
        }
        return !_error;
    }

    // Adds first and compares after, against a total for the whole clip. Two lists of 70 MiB would
    // each pass alone, but the second brings the total to 140 MiB and fails the read.
    bool spend(std::size_t bytes) { return expect((_unfoldedBytes += bytes) <= MAX_UNFOLDED_BYTES, "it is too large"); }

    bool isRecord(const amf::Value& value, const amf::TraitsHandle& traits) {
        return expect(value.objectOf(traits->alias) != nullptr, "a record is absent or of the wrong class");
    }

    // A null leaves the field at its default; a value of another type is an error.
    template <typename Field>
    void take(const amf::Value& value, const std::optional<Field>& content, Field& field) {
        expect(content || value.isNull(), "a field is of the wrong type");
        field = content.value_or(field);
    }

    void read(const amf::Value& value, int& field) { take(value, value.integer(), field); }
    void read(const amf::Value& value, double& field) { take(value, value.number(), field); }
    void read(const amf::Value& value, bool& field) { take(value, value.boolean(), field); }

    // Unlike a number, a text has no default to fall back on: a value that holds no string fails
    // the read.
    void read(const amf::Value& value, std::string& field) {
        const auto* const text = value.as<std::string>();
        if (expect(text != nullptr, "a name is not a text") && spend(text->size())) {
            field = *text;
        }
    }

    template <typename Item>
    void read(const amf::Value& value, std::vector<Item>& list) {
        const auto items = value.items();
        // The charge comes before the resize, so a list over the limit costs no memory. Lists
        // inside the items are charged in turn as those items are read.
        if (!spend(items.size() * sizeof(Item))) {
            return;
        }
        list.resize(items.size());
        for (std::size_t i = 0; i < items.size() && !_error; ++i) {
            read(items[i], list[i]);
        }
    }

    void read(const amf::Value& value, Matrix& matrix) {
        if (!value.isNull() && isRecord(value, aliases().matrix)) {
            read(value["a"], matrix.a);
            read(value["b"], matrix.b);
            read(value["c"], matrix.c);
            read(value["d"], matrix.d);
            read(value["tx"], matrix.tx);
            read(value["ty"], matrix.ty);
        }
    }

    // A layer must be there, where a matrix or a frame may be null: no null test comes before
    // `isRecord`, so a null fails the read.
    void read(const amf::Value& value, FlAnLayer& layer) {
        if (!isRecord(value, aliases().layer)) {
            return;
        }
        int type = 0;
        read(value["type"], type);
        layer.type = static_cast<FlAnLayer::Type>(type);
        read(value["libraryID"], layer.libraryID);
        read(value["pathID"], layer.pathID);
        read(value["referencable"], layer.referencable);
        read(value["matrix"], layer.matrix);
        read(value["pivotX"], layer.pivotX);
        read(value["pivotY"], layer.pivotY);
        read(value["alpha"], layer.alpha);
    }

    // Null means a frame that was not baked; the optional stays empty and the frame keeps its
    // place in the list.
    void read(const amf::Value& value, std::optional<FlAnFrame>& frame) {
        if (!value.isNull() && isRecord(value, aliases().frame)) {
            frame = FlAnFrame{};
            read(value["layers"], frame->layers);
            read(value["layersNum"], frame->layersNum);
        }
    }

    void read(const amf::Value& value, FlAnTimeline& timeline) {
        if (!isRecord(value, aliases().timeline)) {
            return;
        }
        read(value["frames"], timeline.frames);
        read(value["framesNum"], timeline.framesNum);
        read(value["maxImages"], timeline.maxImages);
        // Labels come last because a timeline without a dictionary of them ends here, with its
        // other fields already filled.
        const auto* const labels = value["frameLabels"].as<amf::Dictionary>();
        if (!labels || !spend(labels->entries.size() * sizeof(decltype(timeline.frameLabels)::value_type))) {
            return;
        }
        for (const amf::DictionaryEntry& entry : labels->entries) {
            std::string label;
            read(entry.key, label);
            read(entry.value, timeline.frameLabels[label]);
        }
    }

    std::optional<Error> _error;
    std::size_t _unfoldedBytes = 0;
};

} // namespace

void registerRecordAliases() {
    aliases();
}

amf::Value clipToAmf(const FlAnClip& clip) {
    amf::ObjectVector timelines{aliases().timeline->alias};
    // The order of both libraries must be kept, since layers refer to timelines and paths by
    // index.
    for (const FlAnTimeline& timeline : clip.timelineLibrary) {
        timelines.items.push_back(write(timeline));
    }
    amf::ObjectVector paths{aliases().string->alias, {clip.pathLibrary.begin(), clip.pathLibrary.end()}};
    return amf::Object{aliases().clip,
                       {std::move(timelines), std::move(paths), write(clip.root), write(clip.originalTransform),
                        clip.maxRef, clip.maxNonRef}};
}

// A reader is good for one clip, as its error and its byte count are never reset.
Result<FlAnClip> clipFromAmf(const amf::Value& value) {
    return ClipReader().readClip(value);
}

} // namespace com::pellbrook::flan::exporter
