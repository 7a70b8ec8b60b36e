#pragma once

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/physics/physics_ids.h"

namespace platform {

class PhysicsWorld;

/// Puts its object under 2D physics: after each physics step the object stands where its body is.
///
/// The body is shaped by the colliders on the object and on children without a body of their
/// own. Moving the object's transform in code teleports the body before the next step. Units are
/// metres, seconds and kilograms; angles are degrees. Settings apply at once.
class Rigidbody2D final : public Component {
public:
    /// Dynamic bodies are moved by forces and contacts; kinematic ones only by their velocity
    /// (they push dynamic bodies and carry them by friction); static ones never move.
    PLATFORM_NESTED_ENUM(BodyType, Dynamic, Kinematic, Static);
    /// Continuous detection sweeps a fast body against other moving bodies too (bullets);
    /// every dynamic body is always swept against static ones.
    PLATFORM_NESTED_ENUM(CollisionDetection, Discrete, Continuous);
    /// Whether a body at rest may fall asleep (and stop costing time) and how it starts.
    PLATFORM_NESTED_ENUM(SleepMode, StartAwake, NeverSleep, StartAsleep);
    /// A force acts over the step (newtons); an impulse changes the velocity at once (N·s).
    enum class ForceMode { Force, Impulse };
    /// Where the body is drawn between physics steps: where the last step left it, or moving
    /// smoothly from the pose before the last step to it (one step behind, never ahead).
    PLATFORM_NESTED_ENUM(Interpolation, None, Interpolate);

private:
    // Designer fields, through the accessors below.
    BodyType m_bodyType = BodyType::Dynamic;
    bool m_simulated = true;
    bool m_useAutoMass = false;
    float m_mass = 1.0f;
    float m_linearDrag = 0.0f;
    float m_angularDrag = 0.05f;
    float m_gravityScale = 1.0f;
    CollisionDetection m_collisionDetection = CollisionDetection::Discrete;
    SleepMode m_sleepMode = SleepMode::StartAwake;
    bool m_freezeRotation = false;
    Interpolation m_interpolation = Interpolation::None;

public:
    static void Reflect(Reflection<Rigidbody2D>& r);

    BodyType bodyType() const { return m_bodyType; }
    void setBodyType(BodyType type);
    /// Kinematic, or dynamic when switched off; switching keeps the velocity.
    bool isKinematic() const { return m_bodyType == BodyType::Kinematic; }
    void setIsKinematic(bool kinematic);
    /// A body that is not simulated is out of the world: no motion, contacts or queries.
    bool simulated() const { return m_simulated; }
    void setSimulated(bool simulated);
    /// The mass comes from the colliders' areas and densities instead of `mass`.
    bool useAutoMass() const { return m_useAutoMass; }
    void setUseAutoMass(bool automatic);
    /// Kilograms: the designer's value, or the colliders' total with `useAutoMass`.
    float mass() const;
    void setMass(float kilograms);
    /// Damping of the linear velocity (per second; 0 keeps it).
    float linearDrag() const { return m_linearDrag; }
    void setLinearDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void setAngularDrag(float drag);
    /// Factor on the world's gravity (0 floats, 2 falls twice as hard).
    float gravityScale() const { return m_gravityScale; }
    void setGravityScale(float scale);
    CollisionDetection collisionDetection() const { return m_collisionDetection; }
    void setCollisionDetection(CollisionDetection mode);
    SleepMode sleepMode() const { return m_sleepMode; }
    void setSleepMode(SleepMode mode);
    /// The body keeps its angle whatever hits it.
    bool freezeRotation() const { return m_freezeRotation; }
    void setFreezeRotation(bool freeze);
    Interpolation interpolation() const { return m_interpolation; }
    void setInterpolation(Interpolation interpolation) { m_interpolation = interpolation; }

    /// Units per second.
    Vector2 velocity() const;
    void setVelocity(Vector2 velocity);
    /// Sets one axis and keeps the other.
    void setVelocityX(float x);
    void setVelocityY(float y);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    /// The body's position as of the last step (the object's before it has a body).
    Vector2 position() const;
    /// The body's angle in degrees as of the last step.
    float rotation() const;
    /// Moves the body to `position` during the next step, sweeping it there: what it pushes or
    /// carries on the way reacts as to a moving body.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode mode = ForceMode::Force);
    /// Newton metres (or N·m·s as an impulse), counter-clockwise.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Pushes the settings to the body, if there is one.
    void SettingsChanged();
    bool hasBody() const { return m_body != noBody; }

    PhysicsWorld* m_world = nullptr;
    BodyId m_body = noBody;
    /// The motion kept while there is no body; a new body starts with it.
    Vector2 m_velocity{0.0f};
    float m_angularVelocity = 0.0f;
};

} // namespace platform
