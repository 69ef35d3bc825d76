#pragma once

#include "platform/classic/Container.hpp"

namespace platform::classic {

/// A container whose children and their placements change from frame to frame. Frames count from 1.
///
/// On the stage it plays in a loop at 30 frames a second until it is stopped; elsewhere only gotos move it.
class TimelineClip : public Container {
public:
    /// A child on one frame. Put the same object on every frame where it is the same instance: a nested clip then
    /// keeps playing, and is exported once. An object belongs to one timeline, and stands at most once on a frame.
    struct Placement {
        std::shared_ptr<DisplayObject> child;
        Matrix matrix{};
        ColourTransform colour{};
        Filters filters{};
    };

    struct Frame {
        /// Bottom first.
        std::vector<Placement> placements{};
        /// Empty for none.
        std::string label{};
    };

    /// One empty frame, to which children may be added as to any container.
    TimelineClip() : TimelineClip(std::vector<Frame>{}) {}
    /// Shows the first frame. Going to another frame replaces all children.
    explicit TimelineClip(std::vector<Frame> frames);

    [[nodiscard]] int totalFrames() const { return static_cast<int>(_frames.size()); }
    [[nodiscard]] int currentFrame() const { return _currentFrame; }
    [[nodiscard]] const std::string& currentFrameLabel() const { return _frames[_currentFrame - 1].label; }
    [[nodiscard]] bool isPlaying() const { return _playing; }

    void play() { _playing = true; }
    void stop() { _playing = false; }
    /// A frame out of range means the nearest one.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// With a label that no frame carries, the clip stays on its frame.
    void gotoAndStop(std::string_view label);

protected:
    void advance() override;

private:
    void show(int frame);

    std::vector<Frame> _frames;
    int _currentFrame = 0;
    int _ticksOnFrame = 0;
    bool _playing = true;
};

} // namespace platform::classic
