/*
 * Shows a scene from the clip at once, then replaces its two layers with separately loaded
 * pictures. `show` sets the scene number that `loadPictures` builds its file names from, so it has
 * to come first. Loaded images go to a worker to be prepared and come back to be placed in the
 * photo. One lifetime guards both waits, so ending it drops a load at either stage.
 */
#include "game/screens/menus/share/PhotoScenery.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/utils/StringUtils.hpp"
#include "platform/core/Background.hpp"

namespace com::marrowjet::haf {
namespace {

using assets::AssetManager;

struct Layer {
    const char* instance;
    const char* filePrefix;
    bool isInFront;
};

// The prepared pictures are matched to these layers by index, so both loops must follow this
// order.
constexpr std::array LAYERS{
    Layer{"background", "shareBgs/shareBG", false},
    Layer{"foreground", "shareFgs/shareFG", true},
};

constexpr Point PICTURE_CORNER{-333, -613};
constexpr double PICTURE_SCALE = 0.666;
/// A hidden instance would not call the draw interrupt that splits the clip around the photo.
constexpr Matrix OUT_OF_SIGHT = Matrix::translation(5000, 0);

} // namespace

void PhotoScenery::show(int scene) {
    // Loading ends before the scene changes, or a picture of the old scene could still arrive over
    // the new one.
    cancelLoading();
    disposePictures();
    _scene = scene;
    for (const Layer& layer : LAYERS) {
        // Brings back an instance that `placePictures` moved out of sight for the last scene.
        _player.setTransform({}, layer.instance);
        _player.gotoAndStop(scene, layer.instance);
    }
}

void PhotoScenery::loadPictures() {
    assets::AssetList files;
    for (const Layer& layer : LAYERS) {
        const std::string id =
            layer.filePrefix + utils::StringUtils::addLeadingChars(std::to_string(_scene), "0", 4) + ".png";
        // A layer without a file is left out. If neither has one, nothing is requested and
        // `isLoading` stays false.
        if (AssetManager::hasAsset(id)) {
            files[layer.instance] = id;
        }
    }
    if (!files.empty()) {
        // Set before the request, so that it cannot overwrite the clearing done when the pictures
        // are placed.
        _loadingTextures = true;
        AssetManager::loadImageList(files, _loading.guard([this](const assets::ImageList& images) { onLoad(images); }));
    }
}

void PhotoScenery::onLoad(const assets::ImageList& images) {
    // Readying a picture of this size for a texture takes milliseconds, so a worker does that too.
    const auto prepare = [images] {
        std::vector<std::optional<gpu::PreparedBitmap>> prepared;
        for (const Layer& layer : LAYERS) {
            const auto loaded = images.find(layer.instance);
            // A missing image still adds an empty entry; skipping it would give the foreground's
            // picture the background's index.
            prepared.push_back(loaded == images.end() || !loaded->second
                                   ? std::nullopt
                                   : std::optional(gpu::PreparedBitmap(loaded->second->bitmap)));
        }
        return prepared;
    };
    platform::Background::run(_loading, prepare, [this](std::vector<std::optional<gpu::PreparedBitmap>> prepared) {
        placePictures(std::move(prepared));
    });
}

void PhotoScenery::placePictures(std::vector<std::optional<gpu::PreparedBitmap>> prepared) {
    _loadingTextures = false;
    for (std::size_t index = 0; index < LAYERS.size(); ++index) {
        const Layer& layer = LAYERS[index];
        if (!prepared[index]) {
            continue;
        }
        const auto picture = std::make_shared<gpu::Image>(gpu::Texture::fromPrepared(*std::move(prepared[index]), {}));
        picture->setPosition(PICTURE_CORNER);
        picture->setScale(PICTURE_SCALE);
        // Index 0 lies beneath the dinosaurs, and the current number of children is the place
        // above them all.
        _photo.addChildAt(picture, layer.isInFront ? _photo.numChildren() : 0);
        _pictures.push_back(picture);
        // The clip's copy moves away only once its replacement is in the photo, so the layer is
        // not left bare while loading.
        _player.setTransform(OUT_OF_SIGHT, layer.instance);
    }
}

void PhotoScenery::cancelLoading() {
    _loading.end();
    _loadingTextures = false;
}

void PhotoScenery::disposePictures() {
    for (const auto& picture : _pictures) {
        picture->removeFromParent(true);
    }
    _pictures.clear();
}

} // namespace com::marrowjet::haf
