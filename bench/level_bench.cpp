// Frames of shipped levels, headless, as `platformer --headless` runs them.
//
// `BM_LevelFrameHeadless` is the whole game as a headless run plays it: every module the
// executable installs, nothing drawn (a headless run draws only the frame of a screenshot).
// `BM_LevelFrameTraced` is the same with `--trace`, so the two show what the trace costs.
// `BM_LevelFrameWithoutModules` is the same level in an engine with the physics module alone:
// every behaviour still runs, but no input, menus, sound or drawing. `BM_LevelDrawList` builds
// the draw list of one frame of the level, as a window or a screenshot draws it, without
// rasterising it; `BM_LevelFill` rasterises that list into memory, as a screenshot does. The
// level is loaded and settled before timing: the player stands where the level starts it.
//
// `BM_LevelFirstFrame` loads a level with N beetles added along its ground and plays its first
// frame, as opening the level does.
//
// `BM_SceneUnload` unloads a scene of N top-level objects, each with a child, and frees it at the
// end of the next frame; `BM_SceneUnloadWithRoutines` does the same with every top-level object
// running a routine.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/components.h"
#include "app/game.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_builder.h"
#include "platform/render/software_rasterizer.h"
#include "platform/render/screen.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace {

using namespace platform;

constexpr float frameSeconds = 1.0f / 60.0f;
/// Frames run before timing, so that the level's start-up work is behind.
constexpr int settlingFrames = 120;

/// Runs `measure` on the game started headless in `scene` and settled, writing a trace when
/// `traced`.
template <typename Measure>
void InSettledGame(benchmark::State& state, const std::string& scene, Measure measure, bool traced = false) {
    Log::SetEcho(false);
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "platformer-level-bench";
    std::filesystem::remove_all(saves);
    app::Options options;
    options.headless = true;
    options.scene = scene;
    options.dataDir = PLATFORMER_DATA_DIR;
    options.saveDir = saves.string();
    // A second of traced frames writes hundreds of megabytes: the file goes when the run ends.
    const std::filesystem::path trace = saves.parent_path() / "platformer-level-bench-trace.jsonl";
    if (traced) options.traceFile = trace.string();
    {
        app::Game game(options);
        if (!game.Start()) {
            state.SkipWithError("the level did not load");
            return;
        }
        game.engine().RunFrames(settlingFrames, frameSeconds);
        measure(game);
    }
    std::filesystem::remove_all(saves);
    std::filesystem::remove(trace);
}

void BM_LevelFrameHeadless(benchmark::State& state, const std::string& scene) {
    InSettledGame(state, scene, [&](app::Game& game) {
        for (auto _ : state) game.PlayFrame(frameSeconds);
    });
}
BENCHMARK_CAPTURE(BM_LevelFrameHeadless, World1-Level1, std::string("World1-Level1"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrameHeadless, World1-Level3, std::string("World1-Level3"))->Unit(benchmark::kMicrosecond);

void BM_LevelFrameTraced(benchmark::State& state, const std::string& scene) {
    InSettledGame(
        state, scene,
        [&](app::Game& game) {
            for (auto _ : state) game.PlayFrame(frameSeconds);
        },
        true);
}
BENCHMARK_CAPTURE(BM_LevelFrameTraced, World1-Level1, std::string("World1-Level1"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrameTraced, World1-Level3, std::string("World1-Level3"))->Unit(benchmark::kMicrosecond);

void BM_LevelDrawList(benchmark::State& state, const std::string& scene) {
    InSettledGame(state, scene, [&](app::Game&) {
        FrameBuilder builder;
        DrawList list;
        for (auto _ : state) {
            builder.Build(list, {Screen::defaultWidth, Screen::defaultHeight});
            benchmark::DoNotOptimize(list);
        }
    });
}
BENCHMARK_CAPTURE(BM_LevelDrawList, World1-Level1, std::string("World1-Level1"))->Unit(benchmark::kMicrosecond);

void BM_LevelFill(benchmark::State& state, const std::string& scene) {
    InSettledGame(state, scene, [&](app::Game&) {
        FrameBuilder builder;
        DrawList list;
        builder.Build(list, {Screen::defaultWidth, Screen::defaultHeight});
        Bitmap target(Screen::defaultWidth, Screen::defaultHeight);
        for (auto _ : state) {
            Rasterize(list, target);
            benchmark::DoNotOptimize(target.pixels.data());
        }
    });
}
BENCHMARK_CAPTURE(BM_LevelFill, World1-Level1, std::string("World1-Level1"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFill, World2-Level1, std::string("World2-Level1"))->Unit(benchmark::kMicrosecond);

void BM_LevelFrameWithoutModules(benchmark::State& state, const std::string& scene) {
    Log::SetEcho(false);
    DataFolder::SetRoot(PLATFORMER_DATA_DIR);
    KeyValueStore::UseMemoryOnly();
    app::RegisterAllComponents();
    {
        Engine engine;
        PhysicsWorld::Install(engine);
        if (!SceneManager::LoadScene(scene)) {
            state.SkipWithError("the level did not load");
            return;
        }
        engine.RunFrames(settlingFrames, frameSeconds);
        for (auto _ : state) engine.Tick(frameSeconds);
    }
}
BENCHMARK_CAPTURE(BM_LevelFrameWithoutModules, World1-Level1, std::string("World1-Level1"))->Unit(benchmark::kMicrosecond);

/// A data folder of the shipped data where `scene` has `count` beetles more.
std::filesystem::path CrowdedLevel(const std::string& scene, int count) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("platformer-crowd-" + std::to_string(count));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    for (const auto& entry : std::filesystem::directory_iterator(PLATFORMER_DATA_DIR))
        std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::filesystem::remove(root / "scenes");
    std::filesystem::copy(std::filesystem::path(PLATFORMER_DATA_DIR) / "scenes", root / "scenes");
    std::ifstream in(root / "scenes" / (scene + ".json"));
    Json document = Json::parse(in);
    for (int i = 0; i < count; ++i)
        document["objects"].push_back({{"name", "Beetle"}, {"template", "Beetle"}, {"position", {20 + (i % 50) * 0.5, 4 + i / 50}}});
    in.close();
    std::ofstream(root / "scenes" / (scene + ".json")) << document.dump();
    return root;
}

void BM_LevelFirstFrame(benchmark::State& state) {
    Log::SetEcho(false);
    const std::string scene = "World1-Level3";
    const std::filesystem::path data = CrowdedLevel(scene, static_cast<int>(state.range(0)));
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "platformer-crowd-saves";
    app::Options options;
    options.headless = true;
    options.scene = scene;
    options.dataDir = data.string();
    options.saveDir = saves.string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(saves);
        {
            app::Game game(options);
            state.ResumeTiming();
            if (!game.Start()) {
                state.SkipWithError("the level did not load");
                break;
            }
            game.engine().Tick(frameSeconds);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    std::filesystem::remove_all(saves);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LevelFirstFrame)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

/// Waits forever, a frame at a time, as an enemy's patrol does.
struct Patrol : Behaviour {
    void Start() override { StartCoroutine(Walk()); }
    Routine Walk() {
        for (;;) co_await NextFrame{};
    }
};

/// Unloads a scene of `count` top-level objects, each with a child; with `Extra`, each top-level
/// object also gets it (a behaviour) before the scene starts.
template <typename... Extra>
void UnloadCrowd(benchmark::State& state) {
    Log::SetEcho(false);
    const auto count = static_cast<int>(state.range(0));
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous scene's objects are freed at the end of a frame.
        engine.Tick(frameSeconds);
        Scene& scene = engine.CreateScene("Crowd");
        engine.SetActiveScene(scene);
        for (int i = 0; i < count; ++i) {
            GameObject& object = GameObject::Create("Object " + std::to_string(i));
            GameObject::Create("Child", &object.transform());
            (object.AddComponent<Extra>(), ...);
        }
        engine.Tick(frameSeconds);
        state.ResumeTiming();
        engine.UnloadScene(scene);
        engine.Tick(frameSeconds);
    }
}

void BM_SceneUnload(benchmark::State& state) { UnloadCrowd<>(state); }
BENCHMARK(BM_SceneUnload)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SceneUnloadWithRoutines(benchmark::State& state) { UnloadCrowd<Patrol>(state); }
BENCHMARK(BM_SceneUnloadWithRoutines)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
