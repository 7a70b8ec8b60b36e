// One frame of many objects travelling on curved paths.
//
// 1,000 objects each follow a looping path of four waypoints joined by cubic curves, at their
// own speed, with no physics body; every curve frame samples its segment's length anew. One
// iteration is one frame of 1/60 s. `per_follower` is that frame's time divided by the objects.

#include <benchmark/benchmark.h>

#include <memory>

#include "motion/path_follower.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {

using namespace platform;

constexpr float frameSeconds = 1.0f / 60.0f;
/// Frames run before timing, so every follower has left its first pause.
constexpr int settlingFrames = 30;

Transform& Marker(const char* name, Vector3 position) {
    GameObject& marker = GameObject::Create(name);
    marker.transform().setPosition(position);
    return marker.transform();
}

/// A loop around a square of side 4 at (x, y), its legs bulging outward.
void AddFollower(float x, float y, float speed) {
    GameObject& mover = GameObject::Create("Mover");
    mover.SetActive(false);
    auto& path = mover.AddComponent<PathFollower>();
    path.objectToMove = &mover.transform();
    path.usingCurves = true;
    path.loopMovement = true;
    path.points.clear();
    const Vector3 corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const Vector3 outward[] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    const Vector3 origin{x, y, 0.0f};
    for (int i = 0; i < 4; ++i) {
        const Vector3 from = origin + corners[i];
        const Vector3 to = origin + corners[(i + 1) % 4];
        path.points.emplace_back(&Marker("Waypoint", from), speed, 0.0f, PathFollower::MovementMethod::MoveTowards);
        path.points.back().bezierPoint1 = &Marker("Handle", from + (to - from) / 3.0f + outward[i]);
        path.points.back().bezierPoint2 = &Marker("Handle", from + (to - from) * 2.0f / 3.0f + outward[i]);
    }
    mover.SetActive(true);
}

void BM_PathFollowers(benchmark::State& state) {
    const int followers = static_cast<int>(state.range(0));
    Log::SetEcho(false);
    auto engine = std::make_unique<Engine>();
    for (int i = 0; i < followers; ++i) AddFollower(static_cast<float>(i % 40) * 6.0f, static_cast<float>(i / 40) * 6.0f, 2.0f + (i % 7) * 0.5f);
    engine->RunFrames(settlingFrames, frameSeconds);
    for (auto _ : state) engine->Tick(frameSeconds);
    state.counters["per_follower"] = benchmark::Counter(followers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine.reset();
}

} // namespace

BENCHMARK(BM_PathFollowers)->Arg(1000)->Unit(benchmark::kMicrosecond);
