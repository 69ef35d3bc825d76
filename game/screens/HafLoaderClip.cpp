#include "game/screens/HafLoaderClip.hpp"

#include "game/BuiltInPictures.hpp"
#include "platform/classic/BitmapObject.hpp"

#include <numbers>

namespace com::marrowjet::haf {
namespace {

constexpr double PIXELS_PER_UNIT = 1.5;

constexpr int FRAMES = 20;
constexpr double BONE_Y = -20;
constexpr double HOP_HEIGHT = 90;
constexpr double WORD_Y = 214;
/// The centre of the round view that the bone tumbles in.
constexpr double VIEW_Y = -40;

/// The picture around its centre, in stage units.
std::shared_ptr<classic::DisplayObject> centredPicture(std::string_view name) {
    const auto holder = std::make_shared<classic::Container>();
    const auto picture = holder->add<classic::BitmapObject>(builtInPicture(name));
    picture->setScale(1 / PIXELS_PER_UNIT);
    picture->setPosition(-picture->boundsInParent().centre());
    return holder;
}

/// No backdrop beyond the round view: the stage is bare while a screen loads, and this layer is redrawn in software
/// whenever it moves.
std::vector<classic::TimelineClip::Frame> makeFrames() {
    const auto word = centredPicture("loadingWord");
    const auto bone = centredPicture("loadingBone");
    const auto view = centredPicture("loadingView");

    std::vector<classic::TimelineClip::Frame> frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double time = static_cast<double>(frame) / FRAMES;
        const double height = HOP_HEIGHT * 4 * time * (1 - time);
        const Matrix hop = Matrix::rotation(std::numbers::pi * time).then(Matrix::translation(0, BONE_Y - height));
        frames.push_back(
            {{{view, Matrix::translation(0, VIEW_Y)}, {word, Matrix::translation(0, WORD_Y)}, {bone, hop}}});
    }
    return frames;
}

} // namespace

HafLoaderClip::HafLoaderClip() : TimelineClip(makeFrames()) {}

} // namespace com::marrowjet::haf
