// Stepping the same world of falling boxes through the engine and in plain Box2D.
//
// The world: a ground, `count` dynamic 1x1 boxes in a grid above it, and 200 static trigger
// zones in two rows that every column of boxes falls through (and the lowest boxes come to rest
// in). One benchmark iteration drops the boxes and steps the world for six seconds; building and
// tearing down the world are not timed. `per_step` is the time of one physics step.
//
// The engine's world is made of objects with a Rigidbody2D and a BoxCollider2D each, stepped by
// the frame loop, with a behaviour on every zone that counts the trigger hooks it gets;
// `BM_EngineWorldDiscrete` steps it with continuous collision switched off.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace {

using namespace platform;

constexpr int stepsPerDrop = 300;
constexpr float stepSeconds = 0.02f;
constexpr int columns = 100;
constexpr int zoneRows = 2;
constexpr float spacing = 1.5f;
constexpr Vector2 groundSize{200.0f, 1.0f};
constexpr Vector2 zoneSize{1.4f, 1.0f};
constexpr float zoneHeights[zoneRows] = {4.0f, 9.0f};

/// Where the pieces of the world stand; both benchmarks build from this.
struct Layout {
    struct Box {
        Vector2 position;
        Vector2 size;
    };
    Box ground{{0.0f, -0.5f}, groundSize};
    std::vector<Box> zones;
    std::vector<Box> boxes;
};

Layout MakeLayout(int count) {
    Layout layout;
    const float left = -0.5f * spacing * static_cast<float>(columns - 1);
    for (int row = 0; row < zoneRows; ++row)
        for (int column = 0; column < columns; ++column)
            layout.zones.push_back({{left + spacing * static_cast<float>(column), zoneHeights[row]}, zoneSize});
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        layout.boxes.push_back({{left + spacing * static_cast<float>(column), 14.0f + spacing * static_cast<float>(row)}, {1.0f, 1.0f}});
    }
    return layout;
}

/// Counts the trigger hooks of its zone, so that every overlap is delivered to someone.
class TriggerCounter final : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
    int64_t enters = 0;
    int64_t stays = 0;
    int64_t exits = 0;
};

void SetCounters(benchmark::State& state, int64_t enters, int64_t stays, int64_t exits) {
    const double drops = static_cast<double>(state.iterations());
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(stepsPerDrop), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["enters"] = static_cast<double>(enters) / drops;
    state.counters["stays"] = static_cast<double>(stays) / drops;
    state.counters["exits"] = static_cast<double>(exits) / drops;
}

/// Drops the boxes in an engine world with these physics settings.
void StepEngineWorld(benchmark::State& state, const PhysicsSettings& settings) {
    const Layout layout = MakeLayout(static_cast<int>(state.range(0)));
    Log::SetEcho(false);
    RegisterPhysicsComponents();
    int64_t enters = 0, stays = 0, exits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        engine->AddModule(std::make_unique<PhysicsWorld>(settings));
        Time::SetFixedDeltaTime(stepSeconds);
        GameObject& ground = GameObject::Create("Ground");
        ground.transform().setPosition({layout.ground.position.x, layout.ground.position.y, 0.0f});
        ground.AddComponent<BoxCollider2D>().setSize(layout.ground.size);
        std::vector<TriggerCounter*> counters;
        for (const auto& zone : layout.zones) {
            GameObject& object = GameObject::Create("Zone");
            object.transform().setPosition({zone.position.x, zone.position.y, 0.0f});
            auto& collider = object.AddComponent<BoxCollider2D>();
            collider.setSize(zone.size);
            collider.setIsTrigger(true);
            counters.push_back(&object.AddComponent<TriggerCounter>());
        }
        for (const auto& box : layout.boxes) {
            GameObject& object = GameObject::Create("Box");
            object.transform().setPosition({box.position.x, box.position.y, 0.0f});
            object.AddComponent<Rigidbody2D>();
            object.AddComponent<BoxCollider2D>().setSize(box.size);
        }
        state.ResumeTiming();

        for (int step = 0; step < stepsPerDrop; ++step) engine->Tick(stepSeconds);

        state.PauseTiming();
        for (const TriggerCounter* counter : counters) {
            enters += counter->enters;
            stays += counter->stays;
            exits += counter->exits;
        }
        engine.reset();
        state.ResumeTiming();
    }
    SetCounters(state, enters, stays, exits);
    Log::SetEcho(true);
}

void BM_EngineWorld(benchmark::State& state) { StepEngineWorld(state, PhysicsSettings{}); }

/// The same without continuous collision: the boxes move in plain steps.
void BM_EngineWorldDiscrete(benchmark::State& state) {
    PhysicsSettings settings;
    settings.continuousCollision = false;
    StepEngineWorld(state, settings);
}

b2Body& AddBox(b2World& world, b2BodyType type, const Layout::Box& box, bool sensor) {
    b2BodyDef definition;
    definition.type = type;
    definition.position.Set(box.position.x, box.position.y);
    // A Rigidbody2D's default angular drag.
    definition.angularDamping = 0.05f;
    b2Body& body = *world.CreateBody(&definition);
    b2PolygonShape shape;
    shape.SetAsBox(box.size.x * 0.5f, box.size.y * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1.0f;
    fixture.friction = 0.4f;
    fixture.isSensor = sensor;
    body.CreateFixture(&fixture);
    return body;
}

void BM_RawBox2D(benchmark::State& state) {
    const Layout layout = MakeLayout(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
        AddBox(*world, b2_staticBody, layout.ground, false);
        for (const auto& zone : layout.zones) AddBox(*world, b2_staticBody, zone, true);
        for (const auto& box : layout.boxes) AddBox(*world, b2_dynamicBody, box, false);
        state.ResumeTiming();

        for (int step = 0; step < stepsPerDrop; ++step) world->Step(stepSeconds, 8, 3);

        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    SetCounters(state, 0, 0, 0);
}

} // namespace

BENCHMARK(BM_EngineWorld)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EngineWorldDiscrete)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawBox2D)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);
