// What the display list costs on top of GL. Budgets: no allocation in a plain frame; a frame under a screen change's
// mask takes at most 1.5 times the processor time of a plain one.

#include "platform/core/Random.hpp"
#include "platform/gpu/Canvas.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/gpu/Image.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "tools/bench/Allocations.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int SPRITES = 500;
constexpr gpu::TextureOptions PAGE_DENSITY{.scale = 1.5};

/// An opaque backdrop under small, translucent, turned sprites.
void fill(gpu::Sprite& screen) {
    screen.add<gpu::Image>(gpu::Texture::fromBitmap(Bitmap(1080, 1920, 0xFFE3C795), PAGE_DENSITY));
    const auto texture = gpu::Texture::fromBitmap(Bitmap(60, 60, 0x80402010), PAGE_DENSITY);
    RandomStream random(1);
    for (int index = 0; index < SPRITES; ++index) {
        const auto sprite = screen.add<gpu::Image>(texture);
        sprite->setPosition(random.between(0, WIDTH), random.between(0, HEIGHT));
        sprite->setRotation(index);
    }
}

void gpuFrame(benchmark::State& state, bool masked) {
    host::HeadlessHost host(WIDTH, HEIGHT);
    gpu::Display display(host.stage());
    display.start();
    fill(*display.root());
    if (masked) {
        const auto mask = std::make_shared<gpu::Canvas>();
        mask->drawCircle({WIDTH / 2.0, HEIGHT / 2.0}, HEIGHT / 2.0);
        display.root()->setMask(mask);
    }
    host.draw();

    long allocations = 0;
    for ([[maybe_unused]] const auto round : state) {
        const long before = bench::allocationCount();
        host.draw();
        allocations = bench::allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = display.drawCalls();
}

BENCHMARK_CAPTURE(gpuFrame, plain, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(gpuFrame, masked, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
