#pragma once

#include "framework/flan/player/FlAnInstances.hpp"
#include "framework/texture/TextureTypes.hpp"
#include "platform/gpu/QuadBatch.hpp"

#include <unordered_map>

namespace com::pellbrook::flan {

/// Plays one clip into one quad batch.
///
///     _player = std::make_unique<FlAnPlayer>("gameHUD/gameHUD.amf", "gameHUD", "hud");
///     addChild(_player->graphic);
///     _player->gotoAndStop(3, "nudges");
///     _player->render();                     // once a frame; the shared clock does the advancing
///
/// Instances are addressed by dotted path, "" being the root, or by the id that `getPathID` gives. An operation on
/// a path that is not live does nothing. Frames count from 1; frame 0 shows nothing.
///
/// Listeners and interrupts go with the player, so they may capture whoever owns it; anyone else passes one wrapped
/// by `Lifetime::guard`. They may do anything, even destroy or delete the player.
class FlAnPlayer final {
public:
    static constexpr Looping LOOPING_LOOP = Looping::LOOPING_LOOP;
    static constexpr Looping LOOPING_RESET = Looping::LOOPING_RESET;
    static constexpr Looping LOOPING_NONE = Looping::LOOPING_NONE;

    using Path = std::string_view;
    using FrameListener = FlAnPlayerTimelineState::FrameListener;

    static constexpr int NO_PATH = -1;

    /// The images are those named `prefix` + 0, 1, 2... in the atlas `textureName`. Without a clip, nothing shows.
    explicit FlAnPlayer(std::shared_ptr<FlAnClip> flAnClip, std::string_view textureName = {},
                        std::string_view prefix = "i");
    /// Reads the clip from that asset, and raises an error when it cannot.
    explicit FlAnPlayer(std::string_view assetId, std::string_view textureName = {}, std::string_view prefix = "i",
                        bool compressed = true);
    FlAnPlayer(const FlAnPlayer&) = delete;
    FlAnPlayer& operator=(const FlAnPlayer&) = delete;
    ~FlAnPlayer();

    /// Leaves the clock and takes `graphic` off the display. Every operation does nothing afterwards.
    void destroy();
    /// Expires when the player is destroyed.
    [[nodiscard]] std::weak_ptr<const void> token() const { return _alive; }

    [[nodiscard]] const std::shared_ptr<FlAnClip>& flAnClip() const { return _clip; }
    void setImageList(std::string_view textureName, std::string_view prefix);

    /// One step; the controller calls it. A timeline advances by at most one frame.
    void update(Milliseconds timeStep);
    /// Fills `graphic` anew if anything has changed since the last time. `transform` applies to everything, last.
    void render(const Matrix& transform = {});

    /// Never null, and not touchable at first. A draw interrupt may point it at another batch.
    std::shared_ptr<gpu::QuadBatch> graphic;
    /// A disabled player stands still.
    bool enabled = true;
    /// Whether an instance restarts at frame 1 when its path comes to show another timeline.
    bool resetTimelineOnSwitch = true;
    bool onlyRenderWhenDirty = true;
    /// When false, every goto counts as forced.
    bool checkForChangeOnGoto = true;
    /// Kept for callers; the player does not use these three.
    int maxImages = 0;
    bool useGpuCachedMatrix = true;
    Signal<Path, const gpu::TouchEvent&> onTouch;

    /// NO_PATH, and a note in the list of missing names, when the clip has no such instance on any frame.
    [[nodiscard]] int getPathID(Path path) const;
    /// The same without the note, for paths that need not exist.
    [[nodiscard]] int findPathID(Path path) const;

    // Playback. A goto tells whether it acted; the children of the new frame can be addressed at once.
    // It does nothing but start or stop the timeline when that frame or label was the last asked for, unless forced.

    void play(Path path = "") { playByID(getPathID(path)); }
    void stop(Path path = "") { stopByID(getPathID(path)); }
    /// Stops the unnamed timelines too.
    void stopAll();
    /// A frame past the end means the last.
    bool gotoAndPlay(int frame, Path path = "", bool force = false);
    bool gotoAndStop(int frame, Path path = "", bool force = false);
    /// An unknown label means frame 0.
    bool gotoAndPlayLabel(std::string_view label, Path path = "", bool force = false);
    bool gotoAndStopLabel(std::string_view label, Path path = "", bool force = false);
    /// These move to another frame only when forced.
    bool gotoAndPlayRandom(Path path = "", bool force = false);
    bool gotoAndStopRandom(Path path = "", bool force = false);
    void setFramerate(int framerate, Path path = "") { setFramerateByID(framerate, getPathID(path)); }
    void setLooping(Looping loopingType, Path path = "") { setLoopingByID(loopingType, getPathID(path)); }

    [[nodiscard]] bool isPlaying(Path path = "") const { return isPlayingByID(getPathID(path)); }
    /// -1 when the path is no live timeline.
    [[nodiscard]] int getCurrentFrame(Path path = "") const { return getCurrentFrameByID(getPathID(path)); }
    /// The label of the last label goto; none before the first, and "" when the path is no live timeline.
    [[nodiscard]] std::optional<std::string> getCurrentFrameLabel(Path path = "") const;
    [[nodiscard]] bool hasFrameLabel(std::string_view label, Path path = "") const;

    // Callbacks. Each replaces the one before it, and an empty one removes it. Gotos call none.

    /// Called once, when playback enters that frame. It may take the instance's path or nothing.
    void addFrameListener(FrameListener listener, int frame, Path path = "");
    void addFrameListener(Callback listener, int frame, Path path = "");
    /// Called each time that playback runs past the last frame.
    void setCompleteListener(Callback listener, Path path = "");
    /// Called within a render, right after the instance has been drawn. It outlasts the instance's state.
    void setDrawInterrupt(Callback interrupt, Path path = "");

    // Any instance, timeline or image. The pointers are null when there is nothing to give, and hold until the next
    // step. What is changed through them shows at the next render that draws for another reason.

    [[nodiscard]] bool contains(Path path) const { return containsByID(findPathID(path)); }
    void setVisible(bool visible, Path path = "") { setVisibleByID(visible, getPathID(path)); }
    [[nodiscard]] bool getVisible(Path path = "") const { return getVisibleByID(getPathID(path)); }
    /// A timeline's acts in its own space; an image's acts in the batch's, after the placement.
    void setTransform(const Matrix& transform, Path path = "") { setTransformByID(transform, getPathID(path)); }
    [[nodiscard]] Matrix* getTransform(Path path = "") { return getTransformByID(getPathID(path)); }
    /// Pins the instance's origin to a point of the batch, which the caller may go on moving. Null unpins.
    void setOverridePosition(std::shared_ptr<Point> position, Path path = "");
    [[nodiscard]] std::shared_ptr<Point> getOverridePosition(Path path = "") const;
    /// The placement in the batch by the last render that drew.
    [[nodiscard]] Matrix* getStateMatrix(Path path) { return getStateMatrixByID(getPathID(path)); }
    /// The named children of the current frame, less `path` itself: those of "btns" read ".noBtn".
    [[nodiscard]] std::optional<std::vector<std::string>> getChildrenNames(Path path) const;

    [[nodiscard]] FlAnPlayerAbstractState* getState(Path path = "") const { return getStateByID(getPathID(path)); }
    [[nodiscard]] FlAnPlayerTimelineState* getTimelineState(Path path = "") const;
    [[nodiscard]] FlAnPlayerImageState* getImageState(Path path = "") const;

    // The same by id.

    void playByID(int pathID);
    void stopByID(int pathID);
    bool gotoAndPlayByID(int frame, int pathID, bool force = false);
    bool gotoAndStopByID(int frame, int pathID, bool force = false);
    bool gotoAndPlayLabelByID(std::string_view label, int pathID, bool force = false);
    bool gotoAndStopLabelByID(std::string_view label, int pathID, bool force = false);
    bool gotoAndPlayRandomByID(int pathID, bool force = false);
    bool gotoAndStopRandomByID(int pathID, bool force = false);
    void setFramerateByID(int framerate, int pathID);
    void setLoopingByID(Looping loopingType, int pathID);
    [[nodiscard]] bool isPlayingByID(int pathID) const;
    [[nodiscard]] int getCurrentFrameByID(int pathID) const;
    [[nodiscard]] std::optional<std::string> getCurrentFrameLabelByID(int pathID) const;
    [[nodiscard]] bool hasFrameLabelByID(std::string_view label, int pathID) const;
    void addFrameListenerByID(FrameListener listener, int frame, int pathID);
    void setCompleteListenerByID(Callback listener, int pathID);
    void setDrawInterruptByID(Callback interrupt, int pathID);
    [[nodiscard]] bool containsByID(int pathID) const { return getStateByID(pathID) != nullptr; }
    void setVisibleByID(bool visible, int pathID);
    [[nodiscard]] bool getVisibleByID(int pathID) const;
    void setTransformByID(const Matrix& transform, int pathID);
    [[nodiscard]] Matrix* getTransformByID(int pathID);
    void setOverridePositionByID(std::shared_ptr<Point> position, int pathID);
    [[nodiscard]] std::shared_ptr<Point> getOverridePositionByID(int pathID) const;
    [[nodiscard]] Matrix* getStateMatrixByID(int pathID);
    [[nodiscard]] FlAnPlayerAbstractState* getStateByID(int pathID) const;
    [[nodiscard]] FlAnPlayerTimelineState* getTimelineStateByID(int pathID) const;
    [[nodiscard]] FlAnPlayerImageState* getImageStateByID(int pathID) const;

private:
    class Painter;
    enum class Then { Play, Stop };

    /// False when a listener has destroyed the player.
    bool advance(FlAnPlayerTimelineState& state);
    FlAnPlayerTimelineState* setPlaying(int pathID, Then then);
    bool gotoFrame(int frame, int pathID, bool force, Then then);
    bool gotoLabel(std::string_view label, int pathID, bool force, Then then);
    bool gotoRandom(int pathID, bool force, Then then);
    void showFrame(FlAnPlayerTimelineState& state, int frame);

    std::shared_ptr<FlAnClip> _clip;
    std::unordered_map<std::string_view, int> _pathIDLookup;
    FlAnInstances _instances;
    std::shared_ptr<const texture::ImageList> _images;
    /// By path id; empty until the first is set.
    std::vector<std::shared_ptr<const Callback>> _drawInterrupts;
    /// Stays set until a render has drawn the change.
    bool _isDisplayListDirty = true;
    std::shared_ptr<const void> _alive;
};

} // namespace com::pellbrook::flan
