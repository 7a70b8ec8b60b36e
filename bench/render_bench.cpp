/*
 * Times the drawing of a crowded, motionless field of sprites on the CPU, as a whole frame and as
 * its separate stages. Each benchmark sets up its own field, whose builder turns the scene into a
 * draw list; the pixels are then filled from that list. The engine is never ticked here, so every
 * iteration works on the same scene.
 */
#include <chrono>
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/frame_builder.h"
#include "platform/render/screen.h"
#include "platform/render/software_rasterizer.h"
#include "platform/render/software_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

// The scatter ranges in SpriteField are literals worked out from this size: at 16 pixels per unit
// the view is 40 by 22.5 units. Change them together.
constexpr int width = 640;
constexpr int height = 360;

/// A round 16x16 sprite with soft edges, one unit wide.
SpriteRef ball() {
    Bitmap bitmap(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Distance from the pixel's centre to the bitmap's centre. Alpha is full up to 7
            // pixels out and falls to zero at 8: pixel (0, 7) is about 7.52 away and gets 123,
            // while corner (0, 0) is about 10.6 away and would go negative without the clamp.
            const float distance = std::hypot(x + 0.5f - 8.0f, y + 0.5f - 8.0f);
            const auto alpha = static_cast<uint8_t>(std::clamp((8.0f - distance) * 255.0f, 0.0f, 255.0f));
            bitmap.at(x, y) = packPixel(static_cast<uint8_t>(120 + 8 * x), static_cast<uint8_t>(200 - 6 * y), 90, alpha);
        }
    }
    auto texture = std::make_shared<const Texture>("ball", std::move(bitmap));
    return std::make_shared<const Sprite>("ball", texture, RectInt{0, 0, 16, 16}, Vector2(0.5f), 16.0f);
}

/// An engine with a camera showing 16 pixels per unit on 640x360 and `count` sprites
/// scattered over the view, in two sorting orders.
struct SpriteField {
    explicit SpriteField(int count) {
        Log::SetEcho(false);
        // A fixed seed, set before the first Range call, repeats the same layout so that runs can
        // be compared.
        Random::Seed(7);
        Screen::SetSize(width, height);
        // The orthographic size is half the view's height: 360 / 32 = 11.25 units, so 22.5 units
        // cover 360 pixels.
        GameObject::Create("Camera").AddComponent<Camera>().orthographicSize = height / 32.0f;
        const SpriteRef sprite = ball();
        for (int i = 0; i < count; ++i) {
            GameObject& object = GameObject::Create("Sprite");
            object.transform().setPosition({Random::Range(-20.0f, 20.0f), Random::Range(-11.25f, 11.25f), 0.0f});
            SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
            renderer.sprite = sprite;
            renderer.sortingOrder = i % 2;
        }
    }

    // Members are constructed before the constructor's body runs, so the engine already exists
    // when the body creates its objects.
    Engine engine;
    FrameBuilder builder;
    DrawList frame;
};

/// One whole frame: building it from the scene (the engine's work), then filling its pixels.
void BM_DrawSprites(benchmark::State& state) {
    SpriteField field(static_cast<int>(state.range(0)));
    SoftwareRenderer renderer(width, height);
    double building = 0.0, filling = 0.0;
    for (auto _ : state) {
        // Clock readings split the frame without pausing the benchmark's timer, so its own result
        // still covers the whole frame. Present counts towards engine_ms; fill_ms covers only the
        // pixels() call.
        const auto start = Clock::now();
        field.builder.Build(field.frame, {width, height});
        renderer.Present(field.frame);
        const auto built = Clock::now();
        benchmark::DoNotOptimize(renderer.pixels().pixels.data());
        const auto filled = Clock::now();
        building += std::chrono::duration<double, std::milli>(built - start).count();
        filling += std::chrono::duration<double, std::milli>(filled - built).count();
    }
    // The totals are divided by the iterations: 100 ms summed over 50 frames is reported as 2.
    state.counters["engine_ms"] = benchmark::Counter(building, benchmark::Counter::kAvgIterations);
    state.counters["fill_ms"] = benchmark::Counter(filling, benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = static_cast<double>(field.frame.triangleCount());
}
BENCHMARK(BM_DrawSprites)->Arg(10000)->Unit(benchmark::kMillisecond);

/// The engine's side alone: sorting the renderers and turning them into triangles.
void BM_BuildSpriteFrame(benchmark::State& state) {
    SpriteField field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        field.builder.Build(field.frame, {width, height});
        benchmark::DoNotOptimize(field.frame.vertices().data());
    }
}
BENCHMARK(BM_BuildSpriteFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

/// The pixel filling alone, of a frame built once.
void BM_FillSpriteFrame(benchmark::State& state) {
    SpriteField field(static_cast<int>(state.range(0)));
    // Built outside the loop, so sorting and triangle building stay out of the measured time.
    field.builder.Build(field.frame, {width, height});
    Bitmap target(width, height);
    for (auto _ : state) {
        Rasterize(field.frame, target);
        benchmark::DoNotOptimize(target.pixels.data());
    }
}
BENCHMARK(BM_FillSpriteFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
