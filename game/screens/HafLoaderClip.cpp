#include "game/screens/HafLoaderClip.hpp"

#include "game/BuiltInPictures.hpp"
#include "platform/classic/BitmapObject.hpp"
#include "platform/core/Background.hpp"

#include <array>
#include <numbers>
#include <optional>

namespace com::marrowjet::haf {
namespace {

constexpr double PIXELS_PER_UNIT = 1.5;

constexpr int FRAMES = 20;
constexpr double BONE_Y = -20;
constexpr double HOP_HEIGHT = 90;
constexpr double WORD_Y = 214;
/// The centre of the round view that the bone tumbles in.
constexpr double VIEW_Y = -40;

constexpr std::array<std::string_view, 3> PICTURES{"loadingWord", "loadingBone", "loadingView"};

using Pictures = std::array<std::shared_ptr<const Bitmap>, PICTURES.size()>;
using ReadPictures = std::array<Result<Bitmap>, PICTURES.size()>;

/// Touches nothing of the game's.
ReadPictures readPictures() {
    return {readBuiltInPicture(PICTURES[0]), readBuiltInPicture(PICTURES[1]), readBuiltInPicture(PICTURES[2])};
}

/// Decoded once for the whole run, since every screen change that loads shows them.
std::optional<Pictures> keptPictures;
bool isReadingAhead = false;

void keep(ReadPictures read) {
    Pictures pictures;
    for (std::size_t index = 0; index < PICTURES.size(); ++index) {
        pictures[index] = std::make_shared<const Bitmap>(builtInPicture(PICTURES[index], std::move(read[index])));
    }
    keptPictures = std::move(pictures);
}

const Pictures& pictures() {
    if (!keptPictures) {
        keep(readPictures());
    }
    return *keptPictures;
}

/// The picture around its centre, in stage units.
std::shared_ptr<classic::DisplayObject> centredPicture(std::shared_ptr<const Bitmap> bitmap) {
    const auto holder = std::make_shared<classic::Container>();
    const auto picture = holder->add<classic::BitmapObject>(std::move(bitmap));
    picture->setScale(1 / PIXELS_PER_UNIT);
    picture->setPosition(-picture->boundsInParent().centre());
    return holder;
}

/// No backdrop beyond the round view: the stage is bare while a screen loads, and this layer is redrawn in software
/// whenever it moves.
std::vector<classic::TimelineClip::Frame> makeFrames() {
    const Pictures& shown = pictures();
    const auto word = centredPicture(shown[0]);
    const auto bone = centredPicture(shown[1]);
    const auto view = centredPicture(shown[2]);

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

void HafLoaderClip::forgetPictures() {
    keptPictures.reset();
    isReadingAhead = false;
}

void HafLoaderClip::readAhead() {
    if (keptPictures || std::exchange(isReadingAhead, true)) {
        return;
    }
    // The answer outlives any screen: whoever shows a loader next finds the pictures.
    platform::Background::run(Lifetime::forever(), readPictures, [](ReadPictures read) {
        isReadingAhead = false;
        if (!keptPictures) {
            keep(std::move(read));
        }
    });
}

} // namespace com::marrowjet::haf
