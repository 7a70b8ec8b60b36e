/*
 * A static front to the current engine's physics world: world-wide calls look the world up,
 * forward to it and fall back to an empty result (nullptr, no hit, zero or false) when there is
 * none. Ignored collider pairs are the exception, being stored on the colliders themselves. Layer
 * numbers are checked here because the world indexes its collision matrix with them directly.
 */
#include "platform/physics/physics2d.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace platform {

namespace {

/// Casts farther than this are cut short; Box2D needs a finite segment.
constexpr float longestCast = 100000.0f;

/// The current world; without one, a single error line per engine.
PhysicsWorld* world() {
    PhysicsWorld* found = PhysicsWorld::current();
    if (found) return found;
    // Remembers which engine the error was logged for, so repeated queries under it stay quiet. It
    // starts as nullptr, which means queries made before there is an engine return nullptr without
    // a log line.
    static const Engine* reported = nullptr;
    const Engine* engine = Engine::exists() ? &Engine::current() : nullptr;
    if (engine != reported) {
        reported = engine;
        Log::Error("Physics2D: there is no physics world (install PhysicsWorld on the engine); queries find nothing");
    }
    return nullptr;
}

bool validLayer(int layer) { return layer >= 0 && layer < Layers::count; }

} // namespace

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask) {
    PhysicsWorld* physics = world();
    return physics ? physics->OverlapCircle(centre, radius, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> found;
    if (PhysicsWorld* physics = world()) physics->OverlapCircleAll(centre, radius, layerMask, found);
    return found;
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
    PhysicsWorld* physics = world();
    return physics ? physics->Linecast(start, end, layerMask) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    const float length = glm::length(direction);
    // Written as `!(length > 0.0f)` so that a NaN length is refused along with zero. A NaN
    // distance needs its own test, as `std::clamp` would let it through.
    if (!(length > 0.0f) || !std::isfinite(length) || std::isnan(distance)) return {};
    const float reach = std::clamp(distance, 0.0f, longestCast);
    // Dividing by the length makes `distance` count in world units whatever the size of
    // `direction`: (0, 5) with distance 3 ends 3 units above the origin. An infinite distance was
    // cut to `longestCast`, a negative one to 0.
    return Linecast(origin, origin + direction / length * reach, layerMask);
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // The choice is stored on both colliders, so either can be asked about the other. Checking `a`
    // alone is enough as long as changes go through here.
    if (&a == &b || a.Ignores(b) == ignore) return;
    a.SetIgnored(b, ignore);
    b.SetIgnored(a, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) { return a.Ignores(b); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!validLayer(layerA) || !validLayer(layerB)) {
        Log::Error("Physics2D: layers go from 0 to 31; cannot change the collisions of layers " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return;
    }
    // The matrix records which layers collide, hence the negation.
    if (PhysicsWorld* physics = world()) physics->SetLayersCollide(layerA, layerB, !ignore);
}

// False also stands for a layer out of range or a missing world, so it does not prove that the
// layers collide.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!validLayer(layerA) || !validLayer(layerB)) return false;
    PhysicsWorld* physics = world();
    return physics && !physics->settings().LayersCollide(layerA, layerB);
}

Vector2 Physics2D::gravity() {
    PhysicsWorld* physics = world();
    return physics ? physics->settings().gravity : Vector2(0.0f);
}

void Physics2D::setGravity(Vector2 gravity) {
    if (PhysicsWorld* physics = world()) physics->setGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
    PhysicsWorld* physics = world();
    return physics && physics->settings().queriesHitTriggers;
}

void Physics2D::setQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* physics = world()) physics->setQueriesHitTriggers(hit);
}

bool Physics2D::queriesStartInColliders() {
    PhysicsWorld* physics = world();
    return physics && physics->settings().queriesStartInColliders;
}

void Physics2D::setQueriesStartInColliders(bool hit) {
    if (PhysicsWorld* physics = world()) physics->setQueriesStartInColliders(hit);
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* physics = world()) physics->SyncTransforms();
}

} // namespace platform
