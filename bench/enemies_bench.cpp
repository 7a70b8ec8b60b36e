// One frame of a long level full of walking enemies.
//
// 500 walking enemies patrol a long ground, two units apart, each with a body, a box, a state
// table, its ground movement, probes under and ahead of it, a trigger zone in front that
// reports walls and a trigger zone that looks for the player; a wall every 40 units turns them.
// Enemies pass through each other, as on the "Enemy" layer of the game. One iteration is one
// frame of 1/50 s: one physics step (contacts delivered) and the per-frame work of every
// enemy. `per_enemy` is that frame's time divided by the enemies.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "enemies/ai_enemy_movement.h"
#include "enemies/enemy.h"
#include "enemies/obstacle_detector_for_ai_enemy.h"
#include "enemies/target_detector.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace {

using namespace platform;

constexpr float frameSeconds = 0.02f;
constexpr float spacing = 2.0f;
constexpr float wallEvery = 40.0f;
constexpr int enemyLayer = 10;
/// Frames run before timing, so the enemies stand on the ground and walk.
constexpr int settlingFrames = 50;

BoxCollider2D& AddBox(GameObject& object, Vector2 size, bool trigger = false) {
    auto& box = object.AddComponent<BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(trigger);
    return box;
}

GameObject& Child(GameObject& parent, const char* name, Vector2 position) {
    GameObject& child = GameObject::Create(name, &parent.transform());
    child.transform().setLocalPosition({position.x, position.y, 0.0f});
    return child;
}

void AddWalker(float x) {
    GameObject& enemy = GameObject::Create("Walker");
    enemy.SetActive(false);
    enemy.tag = "Enemy";
    enemy.layer = enemyLayer;
    enemy.transform().setPosition({x, 0.5f, 0.0f});
    enemy.AddComponent<Rigidbody2D>().setFreezeRotation(true);
    AddBox(enemy, {0.9f, 1.0f});
    enemy.AddComponent<Enemy>();
    GameObject& feet = Child(enemy, "GroundChecker", {0.0f, -0.5f});
    GameObject& ahead = Child(enemy, "FrontGroundDetector", {0.65f, -0.5f});
    GameObject& wallDetector = Child(enemy, "WallDetector", {0.55f, 0.0f});
    AddBox(wallDetector, {0.15f, 0.6f}, true);
    wallDetector.AddComponent<ObstacleDetectorForAIEnemy>().layersToDetect = {"Ground"};
    GameObject& sight = Child(enemy, "Sight", {0.0f, 0.5f});
    AddBox(sight, {8.0f, 3.0f}, true);
    auto& detector = sight.AddComponent<TargetDetector>();
    detector.tagsOfTargets = {"Player"};
    auto& walker = enemy.AddComponent<AIEnemyMovement>();
    walker.currentDirection = TarnEnumerations::DirectionsXAxisEnum::Right;
    walker.movementSpeed = 1.5f;
    walker.movementSpeedToFollow = 3.0f;
    walker.constantMovement = true;
    walker.groundChecker = &feet.transform();
    walker.frontGroundDetector = &ahead.transform();
    walker.detectsGroundInFront = true;
    walker.detectsWallInFront = true;
    walker.invertVelocityInLimit = true;
    walker.followTarget = true;
    walker.targetDetector = &detector;
    enemy.SetActive(true);
}

/// Whether a walker at `x` would stand in a wall.
bool InAWall(float x) { return std::fmod(x + wallEvery / 2.0f, wallEvery) < 1.5f; }

void BuildLevel(int enemies) {
    float x = 0.0f;
    for (int placed = 0; placed < enemies; x += spacing) {
        if (InAWall(x)) continue;
        AddWalker(x);
        ++placed;
    }
    const float length = x + wallEvery;
    GameObject& ground = GameObject::Create("Ground");
    ground.layer = Layers::NameToLayer("Ground");
    ground.transform().setPosition({length / 2.0f - wallEvery / 2.0f, -0.5f, 0.0f});
    AddBox(ground, {length, 1.0f});
    for (float wallX = -wallEvery / 2.0f; wallX <= length; wallX += wallEvery) {
        GameObject& wall = GameObject::Create("Wall");
        wall.layer = Layers::NameToLayer("Ground");
        wall.transform().setPosition({wallX, 1.5f, 0.0f});
        AddBox(wall, {1.0f, 3.0f});
    }
}

void BM_EnemyPatrol(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Log::SetEcho(false);
    Layers::Reset();
    Layers::SetName(enemyLayer, "Enemy");
    auto engine = std::make_unique<Engine>();
    PhysicsWorld::Install(*engine);
    Physics2D::IgnoreLayerCollision(enemyLayer, enemyLayer);
    Time::SetFixedDeltaTime(frameSeconds);
    BuildLevel(enemies);
    engine->RunFrames(settlingFrames, frameSeconds);
    for (auto _ : state) engine->Tick(frameSeconds);
    const auto walkers = static_cast<double>(FindObjectsOfType<AIEnemyMovement>().size());
    state.counters["enemies"] = walkers;
    state.counters["per_enemy"] = benchmark::Counter(walkers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine.reset();
}

} // namespace

BENCHMARK(BM_EnemyPatrol)->Arg(500)->Unit(benchmark::kMicrosecond);
