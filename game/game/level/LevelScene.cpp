#include "game/game/level/LevelScene.hpp"

#include "game/game/level/LevelCamera.hpp"

#include <algorithm>

namespace com::marrowjet::haf {

namespace {

constexpr const char* GROUND = "ground";
constexpr const char* WALLS = "walls";

} // namespace

LevelScene::LevelScene(gpu::Sprite& level)
    : shakeLayer(level.add<gpu::Sprite>()),
      backgroundPlayer("background/background.amf", "background", "bg"),
      zones(shakeLayer->add<TargetZones>()),
      wallsPlayer(backgroundPlayer.flAnClip(), "background", "bg"),
      objects(shakeLayer->add<gpu::Sprite>()),
      hintPages(shakeLayer->add<gpu::Sprite>()),
      preview(shakeLayer->add<DinoPreview>()),
      bench(shakeLayer->add<ConstructionArea>()),
      dinosaurs(shakeLayer->add<gpu::Sprite>()) {
    // It catches the touches that hit nothing else; so do the walls, which hand them on to the level as it does.
    backgroundPlayer.graphic->setTouchable(true);
    backgroundPlayer.setVisible(false, WALLS);
    shakeLayer->addChildAt(backgroundPlayer.graphic, 0);
    wallsPlayer.setVisible(false, GROUND);
    const auto& layers = shakeLayer->children();
    shakeLayer->addChildAt(wallsPlayer.graphic, std::find(layers.begin(), layers.end(), zones) - layers.begin() + 1);
    renderBackground();
    bench->setY(-LevelCamera::BENCH_VIEW);
}

void LevelScene::renderBackground() {
    backgroundPlayer.render();
    wallsPlayer.render();
}

} // namespace com::marrowjet::haf
