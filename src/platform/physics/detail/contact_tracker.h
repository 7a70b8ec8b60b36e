#pragma once

#include <array>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/detail/box2d.h"
#include "platform/physics/detail/listener_cache.h"

namespace platform {
class Collider2D;
class Rigidbody2D;
} // namespace platform

namespace platform::physics_detail {

class WorldState;

/// Turns Box2D's fixture contacts into the engine's contact and trigger hooks.
///
/// Box2D reports fixture contacts beginning and ending inside its step (and ending when fixtures
/// or bodies change). The tracker counts them per pair of colliders. After the step it settles
/// every pair whose count changed: a pair that came to touch gets its enter hooks, one that no
/// longer touches its exit hooks; a pair that stopped and started again in between (a collider
/// rebuilt, a body's type switched) sees nothing. Every other touching pair gets its stay hooks,
/// each step. A collider that leaves the world ends its pairs at once, with their exit hooks.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactTracker(WorldState& world);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Keeps the contacts that pass through a one-way platform switched off, step after step.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// Finds the trigger overlaps of kinematic bodies with static and kinematic colliders, which
    /// Box2D does not pair (it pairs only shapes of which one is on a dynamic body).
    void UpdateKinematicOverlaps();
    /// Ends the overlaps found for a fixture; called before the fixture is destroyed.
    void ForgetFixture(const b2Fixture* fixture);
    /// Decides which pairs began and ended touching since the last settle.
    void Settle();
    /// Delivers the settled enter and exit hooks, then the stay hooks of every other touching pair.
    void Deliver();
    /// Ends every pair of a collider that leaves the world; `FlushExits` delivers their exits.
    void EndPairsOf(uint32_t collider);
    /// The collider moved to another body, whose object may listen where the old one did not.
    void ListenersMoved(uint32_t collider);
    /// Delivers the exits of colliders that left the world (a nested call leaves them to the outer one).
    void FlushExits();

private:
    /// The touching points and velocities measured when a pair began touching.
    struct Capture {
        std::array<ContactPoint2D, 2> points{};
        int pointCount = 0;
        /// Velocity of each side's body.
        std::array<Vector2, 2> velocities{};
    };

    /// Two colliders and how many of their fixtures touch.
    struct Pair {
        std::array<uint32_t, 2> colliders{};
        uint32_t generation = 0;
        uint32_t touching = 0;
        /// Delivery round in which the enter hooks ran (no stay hook in the same round).
        uint32_t enteredRound = 0;
        /// Nobody on either side listened as of this component epoch: stays skip the pair
        /// until some object's components change.
        uint64_t quietEpoch = UINT64_MAX;
        /// Solid contacts, for the touching points of stay hooks.
        std::array<b2Contact*, 4> contacts{};
        uint8_t contactCount = 0;
        bool alive = false;
        bool trigger = false;
        bool dirty = false;
        bool enterQueued = false;
        /// Which sides got their enter hook: only those get stay and exit hooks.
        std::array<bool, 2> entered{};
    };

    /// An exit to deliver: the pair is gone, so it keeps what its hooks need.
    struct Exit {
        bool trigger = false;
        std::array<bool, 2> toSide{};
        std::array<Handle<Collider2D>, 2> colliders;
        std::array<Handle<Rigidbody2D>, 2> rigidbodies;
        /// Listeners of each side's collider object and body object.
        std::array<std::array<std::shared_ptr<const ListenerCache::List>, 2>, 2> listeners;
    };

    struct Enter {
        uint32_t pair;
        uint32_t generation;
    };

    /// A trigger overlap found by the world rather than Box2D.
    struct Overlap {
        std::array<const b2Fixture*, 2> fixtures{};
        bool seen = false;
    };

    enum class Phase { Enter, Stay, Exit };

    /// A contact with a one-way platform that began from below or the side: it stays off, and
    /// no hooks run for it, until it ends.
    bool PassesThrough(b2Contact& contact) const;

    uint32_t FindPair(uint32_t a, uint32_t b) const;
    uint32_t NewPair(uint32_t a, uint32_t b, bool trigger);
    void FreePair(uint32_t pair);
    void MarkDirty(uint32_t pair);
    void Begin(const b2Fixture* a, const b2Fixture* b, b2Contact* contact);
    void End(const b2Fixture* a, const b2Fixture* b, b2Contact* contact);
    void CaptureBegin(uint32_t pair, b2Contact* contact);
    /// A trigger overlap of a kinematic body's fixture that Box2D leaves to the world.
    bool KinematicOverlap(b2Fixture& fixture, uint32_t bodySlot, b2Fixture& candidate);
    void Overlapping(const b2Fixture* fixture, const b2Fixture* other);
    Exit MakeExit(const Pair& pair);
    Vector2 VelocityOf(uint32_t collider) const;
    /// The pair's current touching points, seen from side 0, into `m_points`.
    void MeasurePoints(const Pair& pair);

    void DeliverEnter(const Enter& enter);
    void DeliverStays();
    void DeliverExit(const Exit& exit);
    /// Runs the hooks of one side of a live pair; false when nobody there listens.
    bool NotifySide(uint32_t pair, int side, Phase phase);
    /// Runs `phase`'s hook on the listeners; `collision` is unused for triggers.
    void Notify(const std::array<std::shared_ptr<const ListenerCache::List>, 2>& listeners, bool trigger, Phase phase,
                const Handle<Collider2D>& self, const Handle<Collider2D>& other, Collision2D* collision);
    std::array<std::shared_ptr<const ListenerCache::List>, 2> ListenersOf(uint32_t collider);

    WorldState& m_world;
    std::vector<Pair> m_pairs;
    /// What each pair measured when it began touching, by pair index.
    std::vector<Capture> m_captures;
    std::vector<uint32_t> m_freePairs;
    std::vector<uint32_t> m_dirty;
    std::vector<Enter> m_enters;
    std::vector<Exit> m_exits;
    std::vector<Overlap> m_overlaps;
    std::vector<b2Fixture*> m_candidates;
    std::vector<ContactPoint2D> m_points;
    std::unordered_set<const b2Contact*> m_passing;
    uint32_t m_round = 0;
    bool m_flushing = false;
};

} // namespace platform::physics_detail
