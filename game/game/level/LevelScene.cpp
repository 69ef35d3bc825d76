#include "game/game/level/LevelScene.hpp"

#include "game/game/level/LevelCamera.hpp"

#include <algorithm>
#include <array>

namespace com::marrowjet::haf {

namespace {

constexpr const char* FIELD = "field";
/// What bounds the field, and stands above the zones.
constexpr std::array EDGES{"lane", "walls"};

} // namespace

LevelScene::LevelScene(gpu::Sprite& level)
    : shakeLayer(level.add<gpu::Sprite>()),
      backgroundPlayer("background/background.amf", "background", "bg"),
      zones(shakeLayer->add<TargetZones>()),
      edgesPlayer(backgroundPlayer.flAnClip(), "background", "bg"),
      objects(shakeLayer->add<gpu::Sprite>()),
      hintPages(shakeLayer->add<gpu::Sprite>()),
      preview(shakeLayer->add<DinoPreview>()),
      bench(shakeLayer->add<ConstructionArea>()),
      dinosaurs(shakeLayer->add<gpu::Sprite>()) {
    // It catches the touches that hit nothing else; so do the edges, which hand them on to the level as it does.
    backgroundPlayer.graphic->setTouchable(true);
    for (const char* edge : EDGES) {
        backgroundPlayer.setVisible(false, edge);
    }
    shakeLayer->addChildAt(backgroundPlayer.graphic, 0);
    edgesPlayer.setVisible(false, FIELD);
    const auto& layers = shakeLayer->children();
    shakeLayer->addChildAt(edgesPlayer.graphic, std::find(layers.begin(), layers.end(), zones) - layers.begin() + 1);
    renderBackground();
    bench->setY(-LevelCamera::BENCH_VIEW);
}

void LevelScene::renderBackground() {
    backgroundPlayer.render();
    edgesPlayer.render();
}

} // namespace com::marrowjet::haf
