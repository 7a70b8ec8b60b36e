#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

class Enemy;
class TargetDetector;

/// Turns an object (a turret's barrel, a hand) to point at the target a detector has located,
/// and back to its starting rotation when there is none. The aim is recomputed on every sixth
/// physics step; the turning toward it is eased on every step.
class LookAtTarget : public platform::Behaviour {
public:
    /// Whose facing decides which way the object points.
    PLATFORM_NESTED_ENUM(ObjectType, OtherObject = 0, ObjectOfPlayer = 1, ObjectOfEnemy = 2);

    ObjectType whatTypeOfObjectIsThis = ObjectType::OtherObject;
    /// The facing of an `OtherObject`.
    TarnEnumerations::DirectionsXAxisEnum currentDirection = TarnEnumerations::DirectionsXAxisEnum::Left;
    platform::Handle<TargetDetector> targetDetector;
    /// The enemy whose facing an `ObjectOfEnemy` follows.
    platform::Handle<Enemy> enemyEvents;
    /// Turning speed factor, per second.
    float velocityToLookAt = 0.0f;

    static void Reflect(platform::Reflection<LookAtTarget>& r);

    /// The local rotation at the start, as Euler angles in degrees.
    platform::Vector3 originalRotation{0.0f};
    /// Degrees about the axis out of the screen.
    float angleToLook = 0.0f;
    int frames = 0;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    /// The angle, in degrees, at which the object should point.
    float AngleCalculator() const;

private:
    void TurnTowardsTarget();
    void TurnBack();

    /// A required reference is missing (reported at creation): the object does not turn.
    bool m_misconfigured = false;
};
