#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

class Enemy;
class TargetDetector;

/// Flies an enemy toward the target its detector has located, keeping an offset from it. It
/// moves the position directly each frame, without physics, easing in or at a constant speed.
class AIFlyingEnemy : public platform::Behaviour {
public:
    /// How the enemy closes in: easing (slower as it nears) or at constant speed.
    PLATFORM_NESTED_ENUM(MovementType, Lerp = 0, MoveTowards = 1);
    /// Whether following goes on after the target has left the detector's zone.
    PLATFORM_NESTED_ENUM(FollowType, FollowAlwaysIfDetects = 0, FollowOnlyIfIsInDetectionZone = 1);

    MovementType movementType = MovementType::Lerp;
    bool followInX = false;
    /// Horizontal offset kept from the target.
    float xSeparation = 0.0f;
    bool followInY = false;
    /// Vertical offset kept from the target.
    float ySeparation = 0.0f;
    /// Keep the horizontal offset behind the player, by the player's facing.
    bool invertXSeparation = false;
    TarnEnumerations::DirectionsXAxisEnum currentDirection = TarnEnumerations::DirectionsXAxisEnum::Left;
    /// Speed factor: per second for `Lerp`, units per second for `MoveTowards`.
    float velocityOfMovement = 0.0f;
    platform::Handle<TargetDetector> targetDetector;
    FollowType trackingType = FollowType::FollowAlwaysIfDetects;
    platform::Handle<platform::GameObject> targetToTrack;

    static void Reflect(platform::Reflection<AIFlyingEnemy>& r);

    bool startTracking = false;
    platform::Handle<Enemy> eventDetection;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// One step toward the target plus the offsets.
    void MoveEnemyToTarget(float separationInX, float separationInY);

private:
    float HorizontalOffset() const;
    void Face(TarnEnumerations::DirectionsXAxisEnum direction);
};
