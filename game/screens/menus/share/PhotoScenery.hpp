#pragma once

#include "framework/assets/LoadedImage.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/Prelude.hpp"
#include "platform/gpu/Image.hpp"
#include "platform/gpu/PreparedBitmap.hpp"
#include "platform/gpu/Sprite.hpp"

namespace com::marrowjet::haf {

/// What lies behind and in front of the dinosaurs in a photo. The clip holds a rough copy of every scene, which shows
/// at once; the sharp pictures take its place as they are loaded. One that is missing or damaged leaves the copy.
class PhotoScenery {
public:
    static constexpr int NUM_SCENES = 18;

    /// The pictures go to the bottom and the top of `photo`.
    PhotoScenery(flan::FlAnPlayer& player, gpu::Sprite& photo) : _player(player), _photo(photo) {}

    /// From 1; 0 before the first is shown.
    [[nodiscard]] int scene() const { return _scene; }
    /// Shows the clip's copy of that scene, and lets go of the last one's pictures.
    void show(int scene);

    void loadPictures();
    [[nodiscard]] bool isLoading() const { return _loadingTextures; }
    /// Pictures that are still on their way will be dropped.
    void cancelLoading();

private:
    void disposePictures();
    void onLoad(const assets::ImageList& images);
    void placePictures(std::vector<std::optional<gpu::PreparedBitmap>> prepared);

    flan::FlAnPlayer& _player;
    gpu::Sprite& _photo;
    int _scene = 0;
    bool _loadingTextures = false;
    std::vector<std::shared_ptr<gpu::Image>> _pictures;
    Lifetime _loading;
};

} // namespace com::marrowjet::haf
