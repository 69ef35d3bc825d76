#include "game/game/level/LevelScene.hpp"

#include "game/game/level/LevelCamera.hpp"

namespace com::marrowjet::haf {

LevelScene::LevelScene(gpu::Sprite& level)
    : shakeLayer(level.add<gpu::Sprite>()),
      backgroundPlayer("background/background.amf", "background", "bg"),
      zones(shakeLayer->add<TargetZones>()),
      objects(shakeLayer->add<gpu::Sprite>()),
      hintPages(shakeLayer->add<gpu::Sprite>()),
      preview(shakeLayer->add<DinoPreview>()),
      bench(shakeLayer->add<ConstructionArea>()),
      dinosaurs(shakeLayer->add<gpu::Sprite>()) {
    // It catches the touches that hit nothing else.
    backgroundPlayer.graphic->setTouchable(true);
    backgroundPlayer.render();
    shakeLayer->addChildAt(backgroundPlayer.graphic, 0);
    bench->setY(-LevelCamera::BENCH_VIEW);
}

} // namespace com::marrowjet::haf
