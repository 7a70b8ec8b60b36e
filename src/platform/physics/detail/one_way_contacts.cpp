/*
 * Decides which contacts a one-way platform lets through, and keeps those contacts from pushing.
 * PassesThrough makes the decision from the contact's normal and the two bodies' velocities,
 * asking the effector on each side, while PreSolve only looks the contact up in the set of passing
 * ones.
 */
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/detail/contact_tracker.h"
#include "platform/physics/detail/world_state.h"
#include "platform/physics/platform_effector2d.h"

namespace platform::physics_detail {

namespace {

/// The one-way effector that decides over a fixture's contacts, or nullptr.
const PlatformEffector2D* oneWayEffectorOf(const WorldState& world, const b2Fixture& fixture) {
    const Collider2D* collider = world.collider(WorldState::ColliderOf(&fixture)).collider;
    if (!collider || !collider->usedByEffector()) return nullptr;
    const auto* effector = collider->gameObject().GetComponent<PlatformEffector2D>();
    return effector && effector->isActiveAndEnabled() && effector->useOneWay ? effector : nullptr;
}

} // namespace

// Either side can be the platform, so both orders are tried, and one effector that refuses the
// landing is enough. The normal is flipped for fixture B so that it points from the platform to
// the other body in both cases.
bool ContactTracker::PassesThrough(b2Contact& contact) const {
    b2Fixture* a = contact.GetFixtureA();
    b2Fixture* b = contact.GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) return false;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B.
    for (const auto& [platform, other, sign] : {std::tuple{a, b, 1.0f}, std::tuple{b, a, -1.0f}}) {
        const PlatformEffector2D* effector = oneWayEffectorOf(m_world, *platform);
        if (!effector) continue;
        const b2Body* platformBody = platform->GetBody();
        const Vector2 up = fromB2(b2Rot(platformBody->GetAngle()).GetYAxis());
        const Vector2 relative = fromB2(other->GetBody()->GetLinearVelocity() - platformBody->GetLinearVelocity());
        if (!effector->Lands(up, fromB2(manifold.normal) * sign, relative)) return true;
    }
    return false;
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables a contact again on its next update, so this has to be repeated in each step.
    if (m_passing.contains(contact)) contact->SetEnabled(false);
}

} // namespace platform::physics_detail
