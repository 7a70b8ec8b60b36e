/*
 * Creates, changes, moves and destroys the Box2D bodies behind rigidbodies, and the static bodies
 * that carry colliders with no rigidbody above them. A body is known by its slot index, which is
 * also stored in its Box2D user data. Colliders change hands as bodies come and go: a new
 * rigidbody body adopts the ones that belong to it, and a dying one hands its active ones on.
 * Requested moves are gathered by MoveBody, turned into velocities by StartMoves just before the
 * world steps, and undone by FinishMoves right after.
 */
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/detail/poses.h"
#include "platform/physics/detail/world_state.h"
#include "platform/physics/rigidbody2d.h"

namespace platform::physics_detail {

namespace {

b2BodyType toB2(Rigidbody2D::BodyType type) {
    switch (type) {
        case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static: return b2_staticBody;
        case Rigidbody2D::BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

} // namespace

uint32_t WorldState::CreateBody(Rigidbody2D& rigidbody, Vector2 velocity, float angularVelocity) {
    GameObject& object = rigidbody.gameObject();
    const uint32_t id = NewBodySlot();
    const Pose pose = StartingPoseOf(object);

    b2BodyDef definition;
    definition.type = toB2(rigidbody.bodyType());
    definition.position = pose.position;
    definition.angle = pose.angle;
    definition.linearVelocity = toB2(velocity);
    definition.angularVelocity = toRadians(angularVelocity);
    definition.linearDamping = rigidbody.linearDrag();
    definition.angularDamping = rigidbody.angularDrag();
    definition.gravityScale = rigidbody.gravityScale();
    definition.fixedRotation = rigidbody.freezeRotation();
    definition.bullet = rigidbody.collisionDetection() == Rigidbody2D::CollisionDetection::Continuous;
    definition.allowSleep = rigidbody.sleepMode() != Rigidbody2D::SleepMode::NeverSleep;
    definition.awake = rigidbody.sleepMode() != Rigidbody2D::SleepMode::StartAsleep;
    definition.enabled = rigidbody.simulated();
    definition.userData.pointer = id;

    BodySlot& slot = bodies[id];
    slot.body = world.CreateBody(&definition);
    slot.object = &object;
    slot.transform = &object.transform();
    slot.rigidbody = &rigidbody;
    slot.written = pose;
    slot.previous = pose;
    slot.depth = DepthOf(object.transform());
    // This entry has to exist before AdoptColliders runs, because the search for a collider's home
    // goes through this map and would otherwise pass over the new body.
    m_bodyOfRigidbody[&rigidbody] = id;
    MarkBodyListsDirty();
    AdoptColliders(id);
    // Attaching a collider applies the mass as well, but a body that adopted none still needs its
    // own.
    ApplyMass(id);
    return id;
}

void WorldState::DestroyBody(uint32_t id) {
    // A copy, because Unlink erases from the body's own list during the loop.
    const std::vector<uint32_t> attached = bodies[id].colliders;
    std::vector<uint32_t> staying;
    for (const uint32_t collider : attached) {
        DestroyFixtures(collider);
        // Colliders that stay active move to another body; the others are on their way out
        // (their object is being deactivated) and end their contacts now.
        if (colliders[collider].collider->isActiveAndEnabled()) staying.push_back(collider);
        else contacts.EndPairsOf(collider);
        Unlink(collider);
    }
    // The body must be gone before the colliders look for a new home, or HomeOf would still find
    // this rigidbody and return the same body. Unlink has not freed it already, since it does that
    // only for bodies without a rigidbody.
    FreeBody(id);
    for (const uint32_t collider : staying) Attach(collider, HomeOf(*colliders[collider].collider));
    contacts.FlushExits();
}

void WorldState::ApplyBodySettings(uint32_t id) {
    BodySlot& slot = bodies[id];
    const Rigidbody2D& rigidbody = *slot.rigidbody;
    b2Body& body = *slot.body;
    const b2BodyType type = toB2(rigidbody.bodyType());
    // Has to be worked out before the setters below, which make both comparisons come out equal.
    const bool pairsChange = body.GetType() != type || body.IsEnabled() != rigidbody.simulated();
    if (body.GetType() != type) {
        body.SetType(type);
        MarkBodyListsDirty();
    }
    body.SetEnabled(rigidbody.simulated());
    // Box2D would pair the body anew only at the end of the next step, one step late for the
    // contact events; a transform change makes it pair at the start instead.
    if (pairsChange) body.SetTransform(body.GetPosition(), body.GetAngle());
    body.SetGravityScale(rigidbody.gravityScale());
    body.SetLinearDamping(rigidbody.linearDrag());
    body.SetAngularDamping(rigidbody.angularDrag());
    body.SetFixedRotation(rigidbody.freezeRotation());
    body.SetBullet(rigidbody.collisionDetection() == Rigidbody2D::CollisionDetection::Continuous);
    body.SetSleepingAllowed(rigidbody.sleepMode() != Rigidbody2D::SleepMode::NeverSleep);
    // Box2D recomputes the mass from the fixtures when the type or the fixed rotation is set, so a
    // mass chosen by hand has to be applied after both.
    ApplyMass(id);
    // A new gravity scale or mass must reach a body at rest too.
    if (type != b2_staticBody) body.SetAwake(true);
}

void WorldState::ApplyMass(uint32_t id) {
    const BodySlot& slot = bodies[id];
    // Only dynamic bodies driven by a rigidbody have a mass to set.
    if (!slot.rigidbody || slot.body->GetType() != b2_dynamicBody) return;
    b2Body& body = *slot.body;
    // Starts from what the fixtures give, so that repeated calls do not scale an inertia that was
    // already scaled.
    body.ResetMassData();
    if (slot.rigidbody->useAutoMass()) return;
    // The designer's mass, spread over the colliders as their areas and densities would.
    b2MassData mass;
    body.GetMassData(&mass);
    const float wanted = slot.rigidbody->mass();
    if (mass.mass > 0.0f && mass.I > 0.0f) {
        // Inertia grows in step with mass: if the fixtures give mass 4 and inertia 2 and the
        // wanted mass is 10, the inertia becomes 5. The centre of mass stays where the fixtures
        // put it.
        mass.I *= wanted / mass.mass;
    } else {
        // There is nothing to scale, so the whole mass sits at the body's origin without inertia
        // of its own.
        mass.center.SetZero();
        mass.I = 0.0f;
    }
    mass.mass = wanted;
    body.SetMassData(&mass);
}

// All colliders of one object that have no rigidbody share a single static body. Its slot has no
// rigidbody, which is how Unlink knows to destroy it with its last collider.
uint32_t WorldState::StaticBodyFor(GameObject& object) {
    if (const auto found = m_staticBodies.find(&object); found != m_staticBodies.end()) return found->second;
    const uint32_t id = NewBodySlot();
    const Pose pose = StartingPoseOf(object);
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = pose.position;
    definition.angle = pose.angle;
    definition.userData.pointer = id;
    BodySlot& slot = bodies[id];
    slot.body = world.CreateBody(&definition);
    slot.object = &object;
    slot.transform = &object.transform();
    slot.written = pose;
    m_staticBodies[&object] = id;
    return id;
}

void WorldState::DestroyStaticBody(uint32_t id) {
    // The map entry goes first, because FreeBody clears the slot that holds its key.
    m_staticBodies.erase(bodies[id].object);
    FreeBody(id);
}

void WorldState::WakeTouching(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void WorldState::WakeAround(b2Body& body) {
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
    WakeTouching(body);
}

void WorldState::StartMoves(float seconds) {
    for (const uint32_t id : m_pendingMoves) {
        BodySlot& slot = bodies[id];
        if (!slot.alive || !slot.moving) continue;
        b2Body& body = *slot.body;
        // The velocities are saved before they are overwritten, so that FinishMoves can put them
        // back.
        slot.velocityBeforeMove = body.GetLinearVelocity();
        slot.angularVelocityBeforeMove = body.GetAngularVelocity();
        const float angle = body.GetAngle();
        // The speed that covers the distance in exactly one step: from x = 1 to x = 1.5 in 0.02
        // seconds is 25 units per second. The step length must not be zero.
        body.SetLinearVelocity((1.0f / seconds) * (slot.moveTarget.position - body.GetPosition()));
        // Turns the short way round, so a target of -3.0 seen from 3.0 is a turn of about 0.283
        // and not -6.0.
        body.SetAngularVelocity((ClosestAngle(angle, slot.moveTarget.angle) - angle) / seconds);
        body.SetAwake(true);
    }
}

void WorldState::FinishMoves() {
    for (const uint32_t id : m_pendingMoves) {
        BodySlot& slot = bodies[id];
        if (!slot.alive || !slot.moving) continue;
        slot.moving = false;
        // Whatever the step did to the velocity of a moved body is dropped here along with the
        // move's own speed.
        slot.body->SetLinearVelocity(slot.velocityBeforeMove);
        slot.body->SetAngularVelocity(slot.angularVelocityBeforeMove);
    }
    m_pendingMoves.clear();
}

void WorldState::MoveBody(uint32_t id, std::optional<b2Vec2> position, std::optional<float> angle) {
    BodySlot& slot = bodies[id];
    b2Body& body = *slot.body;
    if (body.GetType() == b2_staticBody) {
        // A static body is not moved by velocity, so it jumps at once, and the bodies touching it
        // are woken to react.
        body.SetTransform(position.value_or(body.GetPosition()), angle.value_or(body.GetAngle()));
        WakeTouching(body);
        return;
    }
    if (!slot.moving) {
        slot.moving = true;
        // The target starts as the current pose, so a request for only a position keeps the angle
        // and the other way round. Later calls before the same step overwrite just the part they
        // give.
        slot.moveTarget = {body.GetPosition(), body.GetAngle()};
        m_pendingMoves.push_back(id);
    }
    if (position) slot.moveTarget.position = *position;
    if (angle) slot.moveTarget.angle = *angle;
}

} // namespace platform::physics_detail
