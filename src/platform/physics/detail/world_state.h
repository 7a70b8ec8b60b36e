#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/physics/collider_shape.h"
#include "platform/physics/detail/box2d.h"
#include "platform/physics/detail/contact_tracker.h"
#include "platform/physics/detail/listener_cache.h"
#include "platform/physics/physics_settings.h"

namespace platform {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
} // namespace platform

namespace platform::physics_detail {

inline constexpr uint32_t none = UINT32_MAX;

/// Where a body stands: what Box2D and a transform must agree on.
struct Pose {
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;
};

/// A Box2D body and what the world knows about it.
struct BodySlot {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    /// nullptr for the static body that holds the colliders of an object without a rigidbody.
    Rigidbody2D* rigidbody = nullptr;
    std::vector<uint32_t> colliders;
    ListenerCache listeners;
    /// The pose last written to the transform.
    Pose written;
    /// The body's pose before the last step, where an interpolated drawing starts from.
    Pose previous;
    /// Number of ancestors: parents are written back before their children.
    int depth = 0;
    bool wasAwake = true;
    /// A pending sweep to `moveTarget` (MovePosition), with the velocities to restore after it.
    bool moving = false;
    Pose moveTarget;
    b2Vec2 velocityBeforeMove{0.0f, 0.0f};
    float angularVelocityBeforeMove = 0.0f;
    bool alive = false;
};

/// A collider's fixtures and the state kept for its contacts.
struct ColliderSlot {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    uint32_t body = none;
    std::vector<b2Fixture*> fixtures;
    /// The pieces the fixtures were made of, in the body's space.
    std::vector<ColliderShape> shapes;
    /// Contact pairs this collider takes part in.
    std::vector<uint32_t> pairs;
    ListenerCache listeners;
    int layer = 0;
    /// The "no usable shape" error was logged (until the shape becomes usable again).
    bool reportedUnusable = false;
    bool alive = false;
};

/// Everything behind `PhysicsWorld`: the Box2D world, the slots its ids index, and the syncing
/// of transforms and bodies.
class WorldState {
public:
    explicit WorldState(const PhysicsSettings& settings);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    void Step(float seconds);

    // Bodies ---------------------------------------------------------------------------------
    uint32_t CreateBody(Rigidbody2D& rigidbody, Vector2 velocity, float angularVelocity);
    void DestroyBody(uint32_t body);
    void ApplyBodySettings(uint32_t body);
    /// Sweeps a moving body to the given pose during the next step; a static one jumps there.
    void MoveBody(uint32_t body, std::optional<b2Vec2> position, std::optional<float> angle);
    BodySlot& body(uint32_t id) { return bodies[id]; }
    const BodySlot& body(uint32_t id) const { return bodies[id]; }

    // Colliders ------------------------------------------------------------------------------
    uint32_t AddCollider(Collider2D& collider);
    void RemoveCollider(uint32_t collider);
    /// Rebuilds the fixtures when the collider's pieces changed.
    void Rebuild(uint32_t collider);
    void ApplyMaterial(uint32_t collider);
    void Refilter(uint32_t collider);
    ColliderSlot& collider(uint32_t id) { return colliders[id]; }
    const ColliderSlot& collider(uint32_t id) const { return colliders[id]; }
    /// The collider slot a fixture belongs to.
    static uint32_t ColliderOf(const b2Fixture* fixture) {
        return static_cast<uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
    static uint32_t BodyOf(const b2Body* body) { return static_cast<uint32_t>(const_cast<b2Body*>(body)->GetUserData().pointer); }

    // Syncing --------------------------------------------------------------------------------
    /// Pushes transforms changed in code to their bodies and colliders.
    void SyncTransformsToBodies();
    /// Puts every moved object where its body is.
    void SyncBodiesToTransforms();
    /// Draws each interpolated body `stepFraction` of the way from its pose before the last
    /// step to its pose after it; every other moving body is drawn where it is.
    void PlaceDrawnPoses(float stepFraction);
    void RefilterAll();

    PhysicsSettings settings;
    b2World world;
    ContactTracker contacts;
    std::vector<BodySlot> bodies;
    std::vector<ColliderSlot> colliders;
    /// Kinematic bodies: their trigger overlaps with static and kinematic colliders are found
    /// by the world itself (Box2D pairs only shapes of which one is on a dynamic body).
    std::vector<uint32_t> kinematicBodies;

private:
    uint32_t NewBodySlot();
    uint32_t NewColliderSlot();
    uint32_t StaticBodyFor(GameObject& object);
    /// The slot of the nearest rigidbody's body at or above the collider; `none` if there is none.
    uint32_t RigidbodyHomeOf(const Collider2D& collider) const;
    uint32_t HomeOf(Collider2D& collider);
    void Attach(uint32_t collider, uint32_t body);
    /// Takes the collider's fixtures off its body; its pairs wait for the next settle.
    void Detach(uint32_t collider);
    /// Takes a collider without fixtures off its body (a static body left empty goes).
    void Unlink(uint32_t collider);
    void FreeCollider(uint32_t collider);
    void BuildFixtures(uint32_t collider, std::vector<ColliderShape> shapes);
    /// Wakes `body` and every body whose fixtures overlap the bounds of `fixtures`, new on it.
    void WakeOverlapped(b2Body& body, const std::vector<b2Fixture*>& fixtures);
    void DestroyFixtures(uint32_t collider);
    std::vector<ColliderShape> ShapesOf(const ColliderSlot& slot) const;
    /// Moves colliders below the body's object that now belong to it.
    void AdoptColliders(uint32_t body);
    void ApplyMass(uint32_t body);
    void UpdateBodyLists();
    void MarkBodyListsDirty() { m_bodyListsDirty = true; }
    void DestroyStaticBody(uint32_t body);
    void FreeBody(uint32_t body);
    void WriteBack(BodySlot& slot);
    /// Stops a body whose step left it beyond what Box2D can take, back at its last pose.
    void Halt(BodySlot& slot);
    void SyncBody(BodySlot& slot);
    void SyncCollider(uint32_t collider);
    /// Wakes the bodies in contact with `body` (Box2D leaves them asleep when it changes).
    void WakeTouching(b2Body& body);
    void WakeAround(b2Body& body);
    void StartMoves(float seconds);
    /// Keeps each moving body's pose as the start of its interpolated drawing.
    void RememberPoses();
    void FinishMoves();

    std::vector<uint32_t> m_freeBodies;
    std::vector<uint32_t> m_freeColliders;
    /// The static body of each object whose colliders have no rigidbody.
    std::unordered_map<const GameObject*, uint32_t> m_staticBodies;
    std::unordered_map<const Rigidbody2D*, uint32_t> m_bodyOfRigidbody;
    /// Dynamic and kinematic bodies, parents before children.
    std::vector<uint32_t> m_movingBodies;
    bool m_bodyListsDirty = false;
    std::vector<uint32_t> m_pendingMoves;
    /// Transforms read while syncing; their change flags are cleared at the end.
    std::vector<Transform*> m_synced;
};

} // namespace platform::physics_detail
