/*
 * Gives game code a body's settings and motion, and passes them to the PhysicsWorld while a body
 * exists. OnEnable creates that body from the stored fields, and OnDisable saves its motion and
 * removes it. In between, the world holds the current velocities, and the fields here may be out
 * of date. Setters refuse unusable numbers with an error and keep the old value; setting changes
 * all go through SettingsChanged.
 */
#include "platform/physics/rigidbody2d.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_world.h"

namespace platform {

namespace {

bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// One error line naming the object and the refused value.
void refuse(const Rigidbody2D& rigidbody, const std::string& what) {
    Log::Error("object '" + rigidbody.name() + "': Rigidbody2D " + what + "; the value is not used");
}

} // namespace

void Rigidbody2D::Reflect(Reflection<Rigidbody2D>& r) {
    PLATFORM_PROPERTY(r, bodyType, setBodyType);
    PLATFORM_PROPERTY(r, simulated, setSimulated);
    PLATFORM_PROPERTY(r, useAutoMass, setUseAutoMass);
    PLATFORM_PROPERTY(r, mass, setMass);
    PLATFORM_PROPERTY(r, linearDrag, setLinearDrag);
    PLATFORM_PROPERTY(r, angularDrag, setAngularDrag);
    PLATFORM_PROPERTY(r, gravityScale, setGravityScale);
    PLATFORM_PROPERTY(r, collisionDetection, setCollisionDetection);
    PLATFORM_PROPERTY(r, sleepMode, setSleepMode);
    PLATFORM_PROPERTY(r, freezeRotation, setFreezeRotation);
    PLATFORM_PROPERTY(r, interpolation, setInterpolation);
}

// Settings --------------------------------------------------------------------------------------

void Rigidbody2D::setBodyType(BodyType type) {
    if (m_bodyType == type) return;
    m_bodyType = type;
    SettingsChanged();
}

// False selects Dynamic whatever the type was before.
void Rigidbody2D::setIsKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

void Rigidbody2D::setSimulated(bool simulated) {
    if (m_simulated == simulated) return;
    m_simulated = simulated;
    SettingsChanged();
}

void Rigidbody2D::setUseAutoMass(bool automatic) {
    if (m_useAutoMass == automatic) return;
    m_useAutoMass = automatic;
    SettingsChanged();
}

// With automatic mass the world's figure is returned, which can differ from the last setMass. The
// set value is still stored and counts again once automatic mass is off.
float Rigidbody2D::mass() const { return m_useAutoMass && hasBody() ? m_world->mass(m_body) : m_mass; }

void Rigidbody2D::setMass(float kilograms) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too;
    // isfinite then catches infinity.
    if (!(kilograms > 0.0f) || !std::isfinite(kilograms)) {
        refuse(*this, "mass must be above 0, not " + ToText(kilograms));
        return;
    }
    if (m_mass == kilograms) return;
    m_mass = kilograms;
    SettingsChanged();
}

void Rigidbody2D::setLinearDrag(float drag) {
    // Zero is accepted here, unlike for mass, and means no drag.
    if (!(drag >= 0.0f) || !std::isfinite(drag)) {
        refuse(*this, "linearDrag must be 0 or more, not " + ToText(drag));
        return;
    }
    if (m_linearDrag == drag) return;
    m_linearDrag = drag;
    SettingsChanged();
}

void Rigidbody2D::setAngularDrag(float drag) {
    if (!(drag >= 0.0f) || !std::isfinite(drag)) {
        refuse(*this, "angularDrag must be 0 or more, not " + ToText(drag));
        return;
    }
    if (m_angularDrag == drag) return;
    m_angularDrag = drag;
    SettingsChanged();
}

void Rigidbody2D::setGravityScale(float scale) {
    // Negative scales pass, and make the body rise against gravity.
    if (!std::isfinite(scale)) {
        refuse(*this, "gravityScale must be a finite number, not " + ToText(scale));
        return;
    }
    if (m_gravityScale == scale) return;
    m_gravityScale = scale;
    SettingsChanged();
}

void Rigidbody2D::setCollisionDetection(CollisionDetection mode) {
    if (m_collisionDetection == mode) return;
    m_collisionDetection = mode;
    SettingsChanged();
}

void Rigidbody2D::setSleepMode(SleepMode mode) {
    if (m_sleepMode == mode) return;
    m_sleepMode = mode;
    SettingsChanged();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    if (m_freezeRotation == freeze) return;
    m_freezeRotation = freeze;
    SettingsChanged();
}

void Rigidbody2D::SettingsChanged() {
    // Without a body nothing is lost: the fields keep the new values and CreateBody applies them
    // later.
    if (hasBody()) m_world->ApplyBodySettings(m_body);
}

// Motion ----------------------------------------------------------------------------------------

Vector2 Rigidbody2D::velocity() const { return hasBody() ? m_world->velocity(m_body) : m_velocity; }

void Rigidbody2D::setVelocity(Vector2 velocity) {
    if (!finite(velocity)) {
        refuse(*this, "velocity must be finite");
        return;
    }
    // Only one of the two is written. While a body exists m_velocity is not updated, so read
    // through velocity() rather than the field.
    if (hasBody()) m_world->SetVelocity(m_body, velocity);
    else m_velocity = velocity;
}

// The other component is read back from wherever the velocity currently lives, so only x changes.
// A non-finite x is refused as a whole by setVelocity.
void Rigidbody2D::setVelocityX(float x) { setVelocity({x, velocity().y}); }

void Rigidbody2D::setVelocityY(float y) { setVelocity({velocity().x, y}); }

float Rigidbody2D::angularVelocity() const { return hasBody() ? m_world->angularVelocity(m_body) : m_angularVelocity; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        refuse(*this, "angularVelocity must be finite");
        return;
    }
    if (hasBody()) m_world->SetAngularVelocity(m_body, degreesPerSecond);
    else m_angularVelocity = degreesPerSecond;
}

// Without a body the transform answers, with its z dropped.
Vector2 Rigidbody2D::position() const { return hasBody() ? m_world->position(m_body) : Vector2(transform().position()); }

float Rigidbody2D::rotation() const { return hasBody() ? m_world->rotation(m_body) : transform().eulerAngles().z; }

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!finite(position)) {
        refuse(*this, "MovePosition needs a finite position");
        return;
    }
    // The angle is left out, so the body keeps it, and the sweep happens in the next step. Without
    // a body the transform jumps at once and keeps its z.
    if (hasBody()) m_world->MoveBody(m_body, position, std::nullopt);
    else transform().setPosition({position.x, position.y, transform().position().z});
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        refuse(*this, "MoveRotation needs a finite angle");
        return;
    }
    // The counterpart of MovePosition: here the position is left out, and a call to each before a
    // step sets both.
    if (hasBody()) m_world->MoveBody(m_body, std::nullopt, degrees);
    else transform().setRotation(fromZ(degrees));
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode mode) {
    if (!finite(force)) {
        refuse(*this, "AddForce needs a finite force");
        return;
    }
    // Without a body the force is dropped, not saved for later as a velocity would be.
    if (hasBody()) m_world->AddForce(m_body, force, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode mode) {
    if (!finite(force) || !finite(position)) {
        refuse(*this, "AddForceAtPosition needs a finite force and position");
        return;
    }
    if (hasBody()) m_world->AddForceAtPosition(m_body, force, position, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!std::isfinite(torque)) {
        refuse(*this, "AddTorque needs a finite torque");
        return;
    }
    if (hasBody()) m_world->AddTorque(m_body, torque, mode);
}

// An object without a body counts as not awake.
bool Rigidbody2D::IsAwake() const { return hasBody() && m_world->isAwake(m_body); }

void Rigidbody2D::WakeUp() {
    if (hasBody()) m_world->SetAwake(m_body, true);
}

void Rigidbody2D::Sleep() {
    if (hasBody()) m_world->SetAwake(m_body, false);
}

// Life ------------------------------------------------------------------------------------------

void Rigidbody2D::OnEnable() {
    // Looked up at each enable, since the current engine's world may differ from last time.
    m_world = PhysicsWorld::current();
    if (!m_world) {
        Log::Error("object '" + name() + "': Rigidbody2D needs a physics world (install PhysicsWorld on the engine)");
        return;
    }
    // One body per object: the first to be enabled keeps it. A refused second one does not take
    // over when the first is disabled; it has to be enabled again.
    for (const Rigidbody2D* other : gameObject().GetComponents<Rigidbody2D>()) {
        if (other != this && other->hasBody()) {
            Log::Error("object '" + name() + "': it already has a Rigidbody2D; this second one does nothing");
            return;
        }
    }
    // Starts with the stored motion, which is either what was set while there was no body or what
    // OnDisable saved.
    m_body = m_world->CreateBody(*this, m_velocity, m_angularVelocity);
}

void Rigidbody2D::OnDisable() {
    // Also covers a component that OnEnable refused, which has nothing to save or destroy.
    if (!hasBody()) return;
    // The motion is kept for when the object comes back.
    m_velocity = m_world->velocity(m_body);
    // Both velocities must be read before DestroyBody, while the id is still valid.
    m_angularVelocity = m_world->angularVelocity(m_body);
    // The id is cleared before the body goes, so anything DestroyBody sets off that asks this
    // component no longer reaches a body being removed.
    const BodyId leaving = m_body;
    m_body = noBody;
    m_world->DestroyBody(leaving);
}

} // namespace platform
