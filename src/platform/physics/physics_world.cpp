/*
 * The engine module around the Box2D world. Callers hold typed ids, which are indexes into the
 * slots of `WorldState`; the methods here unwrap them, convert between the platform's vectors and
 * degrees and Box2D's vectors and radians, and pass the work on. `FixedStep` advances the
 * simulation and `AfterFixedSteps` places the interpolated drawings between two steps. Ids are not
 * range-checked here, so the body accessors need the id of an existing body, never `noBody`.
 */
#include "platform/physics/physics_world.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/detail/world_state.h"

namespace platform {

using physics_detail::fromB2;
using physics_detail::toB2;

namespace {

// One overload per id type: the enum classes keep body and collider ids from being mixed up, and
// this is where they become plain indexes.
uint32_t slot(BodyId id) { return static_cast<uint32_t>(id); }
uint32_t slot(ColliderId id) { return static_cast<uint32_t>(id); }

} // namespace

PhysicsWorld& PhysicsWorld::Install(Engine& engine) {
    // Calling this again returns the world already installed and does not read the settings file a
    // second time.
    if (PhysicsWorld* existing = engine.module<PhysicsWorld>()) return *existing;
    return engine.AddModule(std::make_unique<PhysicsWorld>(PhysicsSettings::Load()));
}

// nullptr both when there is no engine and when the engine has no physics module.
PhysicsWorld* PhysicsWorld::current() { return Engine::exists() ? Engine::current().module<PhysicsWorld>() : nullptr; }

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : m_state(std::make_unique<physics_detail::WorldState>(settings)) {}

// Defined here because `std::unique_ptr` needs the complete `WorldState` type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float seconds) {
    // A step of zero or less, or NaN, is skipped.
    if (seconds > 0.0f) m_state->Step(seconds);
}

void PhysicsWorld::AfterFixedSteps(float stepFraction) { m_state->PlaceDrawnPoses(stepFraction); }

// World-wide settings -----------------------------------------------------------------------

const PhysicsSettings& PhysicsWorld::settings() const { return m_state->settings; }

void PhysicsWorld::setGravity(Vector2 gravity) {
    // An infinite or NaN gravity would spread into the velocity and position of every dynamic body
    // it acts on.
    if (!physics_detail::isFinite(gravity)) {
        Log::Error("physics: gravity must be finite; it stays as it was");
        return;
    }
    // The settings and the Box2D world each hold a copy of gravity; both must change, as
    // `settings()` reports the first and the simulation uses the second.
    m_state->settings.gravity = gravity;
    m_state->world.SetGravity(toB2(gravity));
    // Box2D does not wake bodies when gravity changes, so a sleeping one would hang where it is.
    // Only dynamic bodies react to gravity.
    for (b2Body* body = m_state->world.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
}

void PhysicsWorld::setQueriesHitTriggers(bool hit) { m_state->settings.queriesHitTriggers = hit; }

void PhysicsWorld::setQueriesStartInColliders(bool hit) { m_state->settings.queriesStartInColliders = hit; }

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Both layers must already be in range, since `LayersCollide` indexes the matrix directly.
    // Leaving early on no change saves refiltering every collider.
    if (m_state->settings.LayersCollide(layerA, layerB) == collide) return;
    m_state->settings.SetLayersCollide(layerA, layerB, collide);
    m_state->RefilterAll();
}

void PhysicsWorld::SyncTransforms() { m_state->SyncTransformsToBodies(); }

// Bodies ----------------------------------------------------------------------------------------

BodyId PhysicsWorld::CreateBody(Rigidbody2D& rigidbody, Vector2 velocity, float angularVelocity) {
    return BodyId{m_state->CreateBody(rigidbody, velocity, angularVelocity)};
}

void PhysicsWorld::DestroyBody(BodyId body) { m_state->DestroyBody(slot(body)); }

void PhysicsWorld::ApplyBodySettings(BodyId body) { m_state->ApplyBodySettings(slot(body)); }

Vector2 PhysicsWorld::velocity(BodyId body) const { return fromB2(m_state->body(slot(body)).body->GetLinearVelocity()); }

void PhysicsWorld::SetVelocity(BodyId body, Vector2 velocity) { m_state->body(slot(body)).body->SetLinearVelocity(toB2(velocity)); }

float PhysicsWorld::angularVelocity(BodyId body) const {
    return physics_detail::toDegrees(m_state->body(slot(body)).body->GetAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(BodyId body, float degreesPerSecond) {
    m_state->body(slot(body)).body->SetAngularVelocity(physics_detail::toRadians(degreesPerSecond));
}

// Reads the body, not the transform: a transform moved in code shows up here only after it has
// been synced.
Vector2 PhysicsWorld::position(BodyId body) const { return fromB2(m_state->body(slot(body)).body->GetPosition()); }

float PhysicsWorld::rotation(BodyId body) const { return physics_detail::toDegrees(m_state->body(slot(body)).body->GetAngle()); }

// A part that was not given stays empty instead of becoming zero, so a move can change the
// position alone, the angle alone or both.
void PhysicsWorld::MoveBody(BodyId body, std::optional<Vector2> position, std::optional<float> degrees) {
    std::optional<b2Vec2> to;
    if (position) to = toB2(*position);
    std::optional<float> angle;
    if (degrees) angle = physics_detail::toRadians(*degrees);
    m_state->MoveBody(slot(body), to, angle);
}

void PhysicsWorld::AddForce(BodyId body, Vector2 force, Rigidbody2D::ForceMode mode) {
    b2Body& target = *m_state->body(slot(body)).body;
    // An impulse changes the velocity at once: 6 on a mass of 2 adds 3. A force only builds up
    // until the next step, so a lasting push has to be added again for each step. The `true` wakes
    // a sleeping body, which would otherwise ignore either one.
    if (mode == Rigidbody2D::ForceMode::Impulse) target.ApplyLinearImpulseToCenter(toB2(force), true);
    else target.ApplyForceToCenter(toB2(force), true);
}

// `position` is a point in world space; a push that does not pass through the centre of mass also
// turns the body.
void PhysicsWorld::AddForceAtPosition(BodyId body, Vector2 force, Vector2 position, Rigidbody2D::ForceMode mode) {
    b2Body& target = *m_state->body(slot(body)).body;
    if (mode == Rigidbody2D::ForceMode::Impulse) target.ApplyLinearImpulse(toB2(force), toB2(position), true);
    else target.ApplyForce(toB2(force), toB2(position), true);
}

// Unlike angles and angular velocities, torque is handed over without a degree conversion.
void PhysicsWorld::AddTorque(BodyId body, float torque, Rigidbody2D::ForceMode mode) {
    b2Body& target = *m_state->body(slot(body)).body;
    if (mode == Rigidbody2D::ForceMode::Impulse) target.ApplyAngularImpulse(torque, true);
    else target.ApplyTorque(torque, true);
}

float PhysicsWorld::mass(BodyId body) const { return m_state->body(slot(body)).body->GetMass(); }

bool PhysicsWorld::isAwake(BodyId body) const { return m_state->body(slot(body)).body->IsAwake(); }

// Putting a body to sleep also makes Box2D zero its velocities and drop its pending forces.
void PhysicsWorld::SetAwake(BodyId body, bool awake) { m_state->body(slot(body)).body->SetAwake(awake); }

// Colliders -------------------------------------------------------------------------------------

ColliderId PhysicsWorld::AddCollider(Collider2D& collider) { return ColliderId{m_state->AddCollider(collider)}; }

void PhysicsWorld::RemoveCollider(ColliderId collider) { m_state->RemoveCollider(slot(collider)); }

void PhysicsWorld::RebuildCollider(ColliderId collider) { m_state->Rebuild(slot(collider)); }

void PhysicsWorld::ApplyColliderMaterial(ColliderId collider) { m_state->ApplyMaterial(slot(collider)); }

void PhysicsWorld::RefilterCollider(ColliderId collider) { m_state->Refilter(slot(collider)); }

Rigidbody2D* PhysicsWorld::attachedRigidbody(ColliderId collider) const {
    const uint32_t body = m_state->collider(slot(collider)).body;
    // `none` is not a valid index and has to be caught first. A collider on a static body made for
    // an object without a rigidbody gives nullptr as well.
    return body == physics_detail::none ? nullptr : m_state->body(body).rigidbody;
}

} // namespace platform
