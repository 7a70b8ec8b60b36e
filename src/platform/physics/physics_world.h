#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine_module.h"
#include "platform/core/math.h"
#include "platform/physics/physics_ids.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {

class Engine;
class Collider2D;
struct RaycastHit2D;
namespace physics_detail {
class WorldState;
}

/// The 2D physics world of an engine: bodies, colliders, contacts and queries.
///
/// Each physics step (after every behaviour's `FixedUpdate`) it pushes transforms moved in code
/// to their bodies, advances the simulation by the fixed step, puts every moved object where its
/// body is, and then delivers the step's contact and trigger hooks. Components talk to it through
/// the ids it hands out; game code uses `Rigidbody2D`, the colliders and `Physics2D`.
class PhysicsWorld final : public EngineModule {
public:
    /// Reads the project's physics settings (naming the layers) and installs a world on `engine`.
    static PhysicsWorld& Install(Engine& engine);
    /// The current engine's world; nullptr when there is no engine or it has no world.
    static PhysicsWorld* current();

    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    void FixedStep(float seconds) override;
    /// Places the drawing of every interpolated body between its last two steps.
    void AfterFixedSteps(float stepFraction) override;

    // World-wide settings -------------------------------------------------------------------
    const PhysicsSettings& settings() const;
    void setGravity(Vector2 gravity);
    void setQueriesHitTriggers(bool hit);
    void setQueriesStartInColliders(bool hit);
    void SetLayersCollide(int layerA, int layerB, bool collide);
    /// Pushes transforms moved in code since the last step to their bodies now.
    void SyncTransforms();

    // Bodies: the world's side of Rigidbody2D ---------------------------------------------------
    /// A body at the rigidbody's transform, with its settings and the given motion; it takes
    /// over the colliders below it that belonged to no closer body.
    BodyId CreateBody(Rigidbody2D& rigidbody, Vector2 velocity, float angularVelocity);
    /// Removes the body; its colliders that stay active go to the next body up, or become static.
    void DestroyBody(BodyId body);
    void ApplyBodySettings(BodyId body);
    Vector2 velocity(BodyId body) const;
    void SetVelocity(BodyId body, Vector2 velocity);
    /// Degrees per second.
    float angularVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, float degreesPerSecond);
    Vector2 position(BodyId body) const;
    /// Degrees.
    float rotation(BodyId body) const;
    /// Sweeps the body to this position and angle (degrees) during the next step; what is not
    /// given stays as it is.
    void MoveBody(BodyId body, std::optional<Vector2> position, std::optional<float> degrees);
    void AddForce(BodyId body, Vector2 force, Rigidbody2D::ForceMode mode);
    void AddForceAtPosition(BodyId body, Vector2 force, Vector2 position, Rigidbody2D::ForceMode mode);
    void AddTorque(BodyId body, float torque, Rigidbody2D::ForceMode mode);
    float mass(BodyId body) const;
    bool isAwake(BodyId body) const;
    void SetAwake(BodyId body, bool awake);

    // Colliders: the world's side of Collider2D -------------------------------------------------
    /// Puts the collider on the nearest body at or above its object, or on a static one.
    ColliderId AddCollider(Collider2D& collider);
    /// Takes the collider out; its contacts end at once with their exit hooks.
    void RemoveCollider(ColliderId collider);
    /// The collider's shape fields changed.
    void RebuildCollider(ColliderId collider);
    /// The collider's friction, bounciness or density changed.
    void ApplyColliderMaterial(ColliderId collider);
    /// The pairs the collider ignores changed.
    void RefilterCollider(ColliderId collider);
    Rigidbody2D* attachedRigidbody(ColliderId collider) const;

    // Queries: the world's side of Physics2D ----------------------------------------------------
    Collider2D* OverlapCircle(Vector2 centre, float radius, uint32_t layerMask) const;
    void OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask, std::vector<Collider2D*>& found) const;
    /// The first collider on the segment from `start` to `end`.
    RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask) const;

private:
    std::unique_ptr<physics_detail::WorldState> m_state;
};

} // namespace platform
