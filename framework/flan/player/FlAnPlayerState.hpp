#pragma once

/// What a player knows about one live instance. A state, with every setting made on it, lasts as long as its instance
/// stays on its parent's frames; an instance that comes back later starts afresh.

#include "framework/Prelude.hpp"
#include "platform/core/Immortal.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::pellbrook::flan {

/// What a timeline does past its last frame: go round, stop on frame 1, or stop on the last.
enum class Looping { LOOPING_LOOP = 1, LOOPING_RESET = 2, LOOPING_NONE = 3 };

struct FlAnPlayerAbstractState {
    int libraryID = 0;
    int pathID = 0;
    bool referencable = true;
    bool visible = true;
    /// Whether a rebuild has reached the instance since the last sweep.
    bool isActive = true;
    std::optional<Matrix> transform;
    std::shared_ptr<Point> overridePosition;
    /// The placement in the batch by the last render that drew, without the transform and the pin.
    Matrix matrix;
};

struct FlAnPlayerTimelineState : FlAnPlayerAbstractState {
    using FrameListener = std::function<void(std::string_view path)>;

    struct FrameCue {
        int frame = 0;
        FrameListener listener;
    };

    static inline Milliseconds defaultFrameLength{1000.0 / 30};

    int currentFrame = 1;
    int totalFrames = 1;
    bool isPlaying = true;
    Looping loopingType = Looping::LOOPING_LOOP;
    Milliseconds accumulator{0};
    Milliseconds frameLength = defaultFrameLength;
    /// The label of the last label goto, whichever frame shows by now.
    std::optional<std::string> currentFrameLabel;
    /// At most one for each frame.
    std::vector<FrameCue> frameListeners;
    /// Shared, so that it survives being replaced from within its own call.
    std::shared_ptr<const Callback> completeListener;
};

struct FlAnPlayerImageState final : FlAnPlayerAbstractState {
    /// Kept for callers; the player does not use them.
    bool touchable = false;
    Callback onTouch;

    /// Whether the corners and scales below apply.
    bool quadMod = false;
    /// Texture coordinates for the top left, top right, bottom left and bottom right corner.
    std::array<std::optional<Point>, 4> quadCorners;
    /// Stretch the quad from its top left corner; 0 and not-a-number leave it as it is.
    double quadScaleX = 0;
    double quadScaleY = 0;
};

/// Recycles the states of one kind among all players, so that playing allocates nothing once it is warm.
template <typename State>
class FlAnStatePool {
public:
    static constexpr int GROWTH = 101;

    /// The state has its initial values.
    [[nodiscard]] static std::unique_ptr<State> getFromPool() {
        auto& spare = spareStates();
        if (spare.empty()) {
            for (int i = 0; i < GROWTH; ++i) {
                spare.push_back(std::make_unique<State>());
            }
        }
        auto state = std::move(spare.back());
        spare.pop_back();
        return state;
    }

    static void returnToPool(std::unique_ptr<State> state) {
        if (state) {
            *state = State{};
            spareStates().push_back(std::move(state));
        }
    }

    static void returnListToPool(std::vector<std::unique_ptr<State>> states) {
        for (auto& state : states) {
            returnToPool(std::move(state));
        }
    }

private:
    static std::vector<std::unique_ptr<State>>& spareStates() {
        return platform::immortal<std::vector<std::unique_ptr<State>>, FlAnStatePool>();
    }
};

} // namespace com::pellbrook::flan
