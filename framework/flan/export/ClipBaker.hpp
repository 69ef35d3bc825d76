#pragma once

#include "framework/flan/export/ImageBaker.hpp"

namespace com::pellbrook::flan::exporter {

/// True when every timeline clip among the present children is still.
[[nodiscard]] bool isFrameStill(const classic::Container& container);

/// One export: walks every frame of every timeline and records which children stand where.
class ClipBaker {
public:
    ClipBaker(ImageLibrary& library, const FlAnExportOptions& options, bool checkProcessedTimelines);

    /// A baker serves for one of these, once.
    [[nodiscard]] FlAnClip bakeClip(classic::TimelineClip& root);
    [[nodiscard]] std::optional<FlAnLayer> bakeLoneImage(classic::DisplayObject& object);

private:
    /// A layer, with what the passes after the walk need to know of it.
    struct Child {
        FlAnLayer layer;
        /// The object's own matrix, which leads from it to the timeline's space.
        Matrix authored;
        ImageBaker::Use use{};
        bool optimiseScale = true;
    };

    struct Timeline {
        FlAnTimeline record;
        /// In step with the record's frames.
        std::vector<std::vector<Child>> frames;
        /// The matrices under which its images have been measured.
        std::vector<Matrix> measuredUnder;
    };

    [[nodiscard]] Child bakeTimeline(classic::TimelineClip& clip, const std::string& path, int depth);
    [[nodiscard]] Timeline bakeFrames(classic::TimelineClip& clip, const std::string& path, int depth);
    [[nodiscard]] std::vector<Child> bakeChildren(const classic::TimelineClip& clip, const std::string& path,
                                                  int depth);
    [[nodiscard]] std::vector<Child> bakeFlatFrame(classic::TimelineClip& clip, const std::string& path);
    [[nodiscard]] std::optional<Child> bakeImage(classic::DisplayObject& object, const std::string& path);
    [[nodiscard]] Child place(const classic::DisplayObject& object, const std::string& path, FlAnLayer::Type type,
                              int libraryID);
    [[nodiscard]] int countImages(const std::vector<Child>& children) const;

    void measure(const Child& child, const Matrix& above);
    [[nodiscard]] FlAnTimeline finish(Timeline& timeline) const;

    const FlAnExportOptions& _options;
    bool _checkProcessedTimelines;
    ImageBaker _images;
    std::vector<Timeline> _timelines;
    std::unordered_map<const classic::TimelineClip*, int> _processed;
    std::unordered_map<std::string, int> _referencableIDs;
    std::unordered_map<std::string, int> _otherIDs;
};

} // namespace com::pellbrook::flan::exporter
