#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

/// What a ray or a line cast hit; empty (false) when it hit nothing.
///
/// The pointers are valid during the frame; keep a `Handle` to hold on to them longer.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    /// The body of the collider hit; nullptr for a static collider.
    Rigidbody2D* rigidbody = nullptr;
    Vector2 point{0.0f};
    /// The surface normal at `point`, pointing back towards the start.
    Vector2 normal{0.0f};
    /// How far from the start, in world units.
    float distance = 0.0f;
    /// How far along the cast, from 0 at the start to 1 at its end.
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

/// Queries of the current engine's 2D physics world, and its world-wide settings.
///
/// Queries see the bodies as of the last physics step (`SyncTransforms` pushes transforms moved
/// since). A layer mask has bit `n` set for layer `n` (`Layers::GetMask`). Triggers are seen
/// while `queriesHitTriggers` is on (the default); a cast that starts inside a collider hits it
/// at distance 0 while `queriesStartInColliders` is on (the default).
class Physics2D {
public:
    static constexpr uint32_t AllLayers = UINT32_MAX;

    /// A collider overlapping the circle, or nullptr.
    static Collider2D* OverlapCircle(Vector2 centre, float radius, uint32_t layerMask = AllLayers);
    /// Every collider overlapping the circle, each once.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask = AllLayers);
    /// The first collider on the segment from `start` to `end`.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = AllLayers);
    /// The first collider along the ray; an infinite distance reaches 100 km.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = AllLayers);

    /// Makes the two colliders pass through each other (or collide again); contacts between
    /// them end at the next step. The choice lasts until either collider is destroyed.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    /// Changes the collision matrix at run time.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static Vector2 gravity();
    static void setGravity(Vector2 gravity);
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);
    static bool queriesStartInColliders();
    static void setQueriesStartInColliders(bool hit);
    /// Pushes transforms moved in code since the last step to their bodies now.
    static void SyncTransforms();
};

} // namespace platform
