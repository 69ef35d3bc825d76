#pragma once

#include "framework/flan/data/FlAnClip.hpp"
#include "framework/flan/player/FlAnPlayerState.hpp"

namespace com::pellbrook::flan {

/// The states of one player's live instances, by path id. `rebuild` marks what the current frames reach, and `sweep`
/// releases what no rebuild has marked since the sweep before. No state is released at any other time.
class FlAnInstances {
public:
    FlAnInstances() = default;
    FlAnInstances(const FlAnInstances&) = delete;
    FlAnInstances& operator=(const FlAnInstances&) = delete;
    ~FlAnInstances() { clear(); }

    /// Makes room for the instances of a sound clip, which must outlive its use here.
    void open(const FlAnClip& clip);
    void clear();

    void rebuild(bool resetTimelineOnSwitch);
    void sweep();

    /// Null for an id that is out of range or not live.
    [[nodiscard]] FlAnPlayerTimelineState* timeline(int pathID, bool referencable = true) const {
        return find(referencable ? _timelineTable : _unnamedTimelineTable, pathID);
    }
    /// Only referencable images have a state.
    [[nodiscard]] FlAnPlayerImageState* image(int pathID) const { return find(_imageTable, pathID); }

    /// Oldest first, so a parent stands before its children. A rebuild only appends.
    [[nodiscard]] const std::vector<std::unique_ptr<FlAnPlayerTimelineState>>& timelines() const { return _timelines; }

    /// What the timeline shows now; null on frame 0 and on a frame that was not baked.
    [[nodiscard]] const FlAnFrame* currentFrame(const FlAnPlayerTimelineState& state) const;

private:
    template <typename State>
    static State* find(const std::vector<State*>& table, int pathID) {
        return static_cast<std::size_t>(pathID) < table.size() ? table[pathID] : nullptr;
    }

    void reachTimeline(const FlAnLayer& layer, bool resetOnSwitch);
    void reachImage(const FlAnLayer& layer);
    FlAnPlayerTimelineState& addTimeline(const FlAnLayer& layer);
    FlAnPlayerTimelineState*& slotOf(int pathID, bool referencable);

    const FlAnClip* _clip = nullptr;
    std::vector<std::unique_ptr<FlAnPlayerTimelineState>> _timelines;
    std::vector<std::unique_ptr<FlAnPlayerImageState>> _images;
    std::vector<FlAnPlayerTimelineState*> _timelineTable;
    std::vector<FlAnPlayerTimelineState*> _unnamedTimelineTable;
    std::vector<FlAnPlayerImageState*> _imageTable;
};

} // namespace com::pellbrook::flan
