#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Collider2D;
class Rigidbody2D;
class Transform;
}
class Enemy;
class TargetDetector;

/// Walks an enemy on the ground: it patrols at constant speed, turns or jumps at ledges and
/// walls, and chases what its target detector has seen until it is within a set distance. It
/// sets the horizontal velocity of the enemy's body; gravity and collisions are the physics'.
/// Chase decisions and the ground probes run on every sixth frame only.
class AIEnemyMovement : public platform::Behaviour {
public:
    /// Whether a chase goes on after the target has left the detector's zone.
    PLATFORM_NESTED_ENUM(FollowType, FollowAlwaysIfDetects = 0, FollowOnlyIfIsInDetectionZone = 1);

    /// The facing at the start; the sprite is expected to face that way already.
    TarnEnumerations::DirectionsXAxisEnum currentDirection = TarnEnumerations::DirectionsXAxisEnum::Left;
    /// Patrol speed, units per second.
    float movementSpeed = 0.0f;
    /// Chase speed, units per second.
    float movementSpeedToFollow = 0.0f;
    /// Keep walking the way it faces every frame.
    bool constantMovement = false;
    /// Slow down gradually, instead of at once, when the target is within reach.
    bool constantReductionOfVelocity = false;
    float speedToReduceVelocity = 0.0f;
    /// Reach a new speed gradually instead of at once.
    bool gradualVelocity = false;
    float speedToIncreaseVelocity = 0.0f;
    /// Jump at the end of the ground and at walls.
    bool jumpInLimit = false;
    /// Vertical speed a jump gives.
    float jumpForce = 0.0f;
    /// Point under the enemy probed for ground.
    platform::Handle<platform::Transform> groundChecker;
    bool followTarget = false;
    platform::Handle<TargetDetector> targetDetector;
    /// Horizontal distance at which a chase stops.
    float distanceOfTarget = 0.0f;
    FollowType followType = FollowType::FollowAlwaysIfDetects;
    /// Turn around at the end of the ground and at walls.
    bool invertVelocityInLimit = false;
    bool detectsGroundInFront = false;
    /// Point ahead of the enemy probed for ground.
    platform::Handle<platform::Transform> frontGroundDetector;
    /// React to the walls the obstacle detector reports.
    bool detectsWallInFront = false;
    platform::Handle<platform::GameObject> targetToTrack;
    bool startTracking = false;

    static void Reflect(platform::Reflection<AIEnemyMovement>& r);

    platform::Handle<platform::Rigidbody2D> thisRigidbody;
    bool isGrounded = false;
    platform::Handle<Enemy> enemyStates;
    /// The speed in use: patrol or chase.
    float enemySpeed = 0.0f;
    bool startToReduceVelocityInX = false;
    float velocityTimeOfReduction = 0.0f;
    float timerForGradualVelocity = 0.0f;
    /// The settings as created, restored after others changed them for a while.
    float originalSpeedToReduceVelocity = 0.0f;
    float originalSpeedToIncreaseVelocity = 0.0f;
    bool originalConstantReductionOfVelocity = false;
    bool originalGradualVelocity = false;
    /// Counts the frames of the six-frame cycle.
    int frames = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// A wall in front: the obstacle detector calls this on every physics step of an overlap.
    void ObstacleDetection(const platform::Collider2D& other);
    /// Mirrors the enemy and its health display.
    void InvertCharacter();
    /// Turns around: the facing flags swap, then the enemy is mirrored.
    void Turn();
    void Jump();
    /// One step of the gradual slowing towards standing still.
    void VelocityReductionInAxisX();
    void ChangeVelocityInX(float newVelocityX);

private:
    bool FacesLeft() const;
    bool FacesRight() const;
    void UpdateMovingState();
    void TurnAtTheEdge();
    void Walk();
    void Chase();
    void ChaseTowards(float targetX, float enemyX);
    void StopChasing();
    void ProbeGround();

    /// Probes whose references are missing were reported at the start and are skipped.
    bool m_canProbeAhead = false;
};
