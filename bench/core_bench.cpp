/*
 * Times two costs of the engine core: calling Update on many behaviours in a frame, and loading a
 * large scene from a JSON file. The dispatch benchmark fills an engine with objects and ticks it.
 * The load benchmark writes its scene file once, points the data folder at it, then loads and
 * unloads that scene in each iteration with the unloading left out of the time.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/scene_file.h"

namespace {

using namespace platform;

// The body is empty so that the measured time is the cost of reaching Update, not of work done in
// it.
struct EmptyUpdate : Behaviour {
    void Update() override {}
};

struct Spinner : Behaviour {
    float speed = 1.0f;
    Vector3 axis{0, 0, 1};
    static void Reflect(Reflection<Spinner>& r) {
        PLATFORM_FIELD(r, speed);
        PLATFORM_FIELD(r, axis);
    }
};

struct Label : Behaviour {
    std::string text;
    int order = 0;
    static void Reflect(Reflection<Label>& r) {
        PLATFORM_FIELD(r, text);
        PLATFORM_FIELD(r, order);
    }
};

void BM_UpdateDispatch(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("Object").AddComponent<EmptyUpdate>();
    engine.Tick(0.0f);  // runs every Start
    for (auto _ : state) engine.Tick(0.0f);
    state.SetItemsProcessed(state.iterations() * count);
    // Rate and invert together give timed seconds per Update call: 100 iterations over 10,000
    // objects in 0.02 s make 0.02 / 1,000,000, or 20 ns.
    state.counters["behaviour_s"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Writes a scene of `count` objects with two components each into a temporary data folder.
std::filesystem::path WriteScene(int count) {
    const auto root = std::filesystem::temp_directory_path() / "platformer-bench-data";
    std::filesystem::create_directories(root / "scenes");
    Json objects = Json::array();
    for (int i = 0; i < count; ++i) {
        // Rows of 100: object 250 stands at (50, 2, 0). The field keys must match the members that
        // Spinner and Label reflect.
        objects.push_back({{"name", "Object " + std::to_string(i)},
                           {"position", {i % 100, i / 100, 0}},
                           {"components",
                            {{{"type", "Spinner"}, {"speed", 0.5 * i}, {"axis", {0, 0, 1}}},
                             {{"type", "Label"}, {"text", "label " + std::to_string(i)}, {"order", i}}}}});
    }
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "scenes" / "Big.json") << Json{{"objects", objects}}.dump(2);
    return root;
}

void BM_SceneLoad(benchmark::State& state) {
    Log::SetEcho(false);
    PLATFORM_REGISTER_COMPONENT(Spinner, Behaviour);
    PLATFORM_REGISTER_COMPONENT(Label, Behaviour);
    DataFolder::SetRoot(WriteScene(static_cast<int>(state.range(0))));
    Engine engine;
    for (auto _ : state) {
        std::string error;
        Scene* scene = SceneFile::Load("Big", error);
        if (!scene) state.SkipWithError(error.c_str());
        // Unloaded objects are freed at the end of a frame, so an untimed tick clears them before
        // the next load.
        state.PauseTiming();
        if (scene) engine.UnloadScene(*scene);
        engine.Tick(0.0f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneLoad)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
