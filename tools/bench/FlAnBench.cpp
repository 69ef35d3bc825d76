// What a clip costs per frame. Budgets: no allocation, at most 100 ns a quad, one draw call.

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/FileAssetSource.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "tools/bench/Allocations.hpp"
#include "tools/bench/Figures.hpp"
#include "tools/bench/Stopwatch.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace com::pellbrook;
using namespace flan;

constexpr int GROUPS = 100;
constexpr int IMAGES_PER_GROUP = 10;
constexpr int QUADS = GROUPS * IMAGES_PER_GROUP;
constexpr int FRAMES = 8;
constexpr Milliseconds ONE_FRAME{33.34};

// The description and the picture are made in memory and put in the asset cache. The two 8 by 8
// regions lie side by side on one 16 by 8 page, so all the images of the clip can share a texture,
// without which one draw call would not do.
void loadAtlas() {
    assets::AssetManager::setAssetSource(std::make_unique<assets::FileAssetSource>());
    assets::AssetManager::setAssetCache({
        {"bench.xml", platform::toBytes("<atlas><region name='i0' x='0' y='0' width='8' height='8'/>"
                                        "<region name='i1' x='8' y='0' width='8' height='8'/></atlas>")},
        {"bench.png", codec::encodePng(Bitmap(16, 8, 0x80808080))},
    });
    texture::TextureManager::addAtlas("bench", "bench", {"i"});
    texture::TextureManager::loadAtlas("bench");
    platform::Ticker::tick(5);
}

/// Every image moves on every frame, and half of the groups are swapped for others, which works the state pool.
std::shared_ptr<FlAnClip> busyClip() {
    const auto clip = std::make_shared<FlAnClip>();
    const auto addTimeline = [&clip](std::string path, const auto& layersOfFrame) {
        FlAnTimeline timeline{{std::nullopt}, FRAMES};
        for (int frame = 1; frame <= FRAMES; ++frame) {
            const std::vector<FlAnLayer> layers = layersOfFrame(frame);
            timeline.frames.emplace_back(FlAnFrame{layers, static_cast<int>(layers.size())});
        }
        // The size before the push is the index of the new timeline and also of its path, so the
        // two libraries must grow together.
        const int id = static_cast<int>(clip->timelineLibrary.size());
        clip->timelineLibrary.push_back(timeline);
        clip->pathLibrary.push_back(std::move(path));
        return FlAnLayer{id, FlAnLayer::TIMELINE, id, true, Matrix::translation(4 * id, 8 * id)};
    };

    std::vector<FlAnLayer> groups;
    // Makes 150 groups, of which the root shows 100 at a time.
    for (int group = 0; group < GROUPS * 3 / 2; ++group) {
        groups.push_back(addTimeline("group" + std::to_string(group), [](int frame) {
            std::vector<FlAnLayer> images;
            for (int i = 0; i < IMAGES_PER_GROUP; ++i) {
                // The angle depends on the frame, so no image keeps its matrix from one frame to
                // the next. The two regions alternate.
                images.push_back({i % 2, FlAnLayer::IMAGE, i, false, Matrix::rotation(frame + i), 4, 20});
            }
            return images;
        }));
    }
    clip->root = addTimeline("", [&groups](int frame) {
        // Frames 1 to 4 show groups 0 to 99 and frames 5 to 8 show groups 50 to 149, so 50 groups
        // stay and 50 are replaced. The second range ends exactly at the end of the list.
        const auto first = groups.begin() + (frame <= FRAMES / 2 ? 0 : GROUPS / 2);
        return std::vector<FlAnLayer>(first, first + GROUPS);
    });
    return clip;
}

void stepAndRenderThousandQuads(benchmark::State& state) {
    host::HeadlessHost host(720, 1280);
    gpu::Display display(host.stage());
    display.start();
    loadAtlas();
    FlAnPlayer player(busyClip(), "bench");
    display.root()->addChild(player.graphic);
    const auto playFrame = [&player] {
        player.update(ONE_FRAME);
        player.render();
    };
    // Sixteen frames take the clip through its length twice before anything is measured, so that
    // what is allocated on first use does not count against the budget of zero.
    for (int frame = 0; frame < 2 * FRAMES; ++frame) {
        playFrame();
    }

    const long allocationsBefore = bench::allocationCount();
    const bench::Stopwatch watch;
    for ([[maybe_unused]] auto iteration : state) {
        playFrame();
    }
    // The elapsed time is in milliseconds. For example, 1000 ms over 10000 iterations is 100000 ns
    // a frame, or 100 ns for each of the 1000 quads, which is just within the budget.
    const double nanoseconds = watch.cost().elapsed * 1e6 / static_cast<double>(state.iterations());
    const long allocations = bench::allocationCount() - allocationsBefore;

    // Drawing comes after both readings, so it adds nothing to them. It has to come before
    // drawCalls is read.
    host.draw();
    bench::addBudget("a clip's step and render, for each quad", nanoseconds / QUADS, 100, "ns");
    // This is the total of all the iterations, not a mean, so a single allocation in 10000 frames
    // is enough to go over.
    bench::addBudget("a clip's allocations", static_cast<double>(allocations), 0);
    bench::addBudget("a clip's draw calls", display.drawCalls(), 1);
    texture::TextureManager::destroyAtlas("bench");
}
// With a fixed count the library has no need to call the function repeatedly to find one, and each
// call would add its budget rows again.
BENCHMARK(stepAndRenderThousandQuads)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace
