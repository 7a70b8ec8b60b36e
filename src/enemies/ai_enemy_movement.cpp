#include "enemies/ai_enemy_movement.h"

#include <cmath>

#include "core/movement_holds.h"
#include "core/sibling_component.h"
#include "core/tags.h"
#include "enemies/enemy.h"
#include "enemies/enemy_facing.h"
#include "enemies/target_detector.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::DirectionsXAxisEnum;
using TarnEnumerations::EnemyStatesEnum;

namespace {

constexpr float groundProbeRadius = 0.32f;
/// How far down the probe for a gap ahead reaches: a world height, not a distance.
constexpr float gapProbeBottom = -150.0f;
constexpr int framesPerDecision = 6;
/// Below this horizontal speed (either way) the enemy stands.
constexpr float movingThreshold = 0.01f;
/// Chasing, the enemy jumps a wall when it stands this much higher than its target.
constexpr float heightAboveTargetToJump = 1.1f;

platform::Vector2 PlanePosition(const platform::Transform& transform) {
    const platform::Vector3 position = transform.position();
    return {position.x, position.y};
}

// Ground up to 0.32 units from the point counts, so the point need not lie inside a ground
// collider.
bool TouchesGround(const platform::Transform& point) {
    return platform::Physics2D::OverlapCircle(PlanePosition(point), groundProbeRadius, platform::Layers::GetMask({layers::ground})) != nullptr;
}

} // namespace

void AIEnemyMovement::Reflect(platform::Reflection<AIEnemyMovement>& r) {
    PLATFORM_FIELD(r, currentDirection);
    PLATFORM_FIELD(r, movementSpeed);
    PLATFORM_FIELD(r, movementSpeedToFollow);
    PLATFORM_FIELD(r, constantMovement);
    PLATFORM_FIELD(r, constantReductionOfVelocity);
    PLATFORM_FIELD(r, speedToReduceVelocity);
    PLATFORM_FIELD(r, gradualVelocity);
    PLATFORM_FIELD(r, speedToIncreaseVelocity);
    PLATFORM_FIELD(r, jumpInLimit);
    PLATFORM_FIELD(r, jumpForce);
    PLATFORM_FIELD(r, groundChecker);
    PLATFORM_FIELD(r, followTarget);
    PLATFORM_FIELD(r, targetDetector);
    PLATFORM_FIELD(r, distanceOfTarget);
    PLATFORM_FIELD(r, followType);
    PLATFORM_FIELD(r, invertVelocityInLimit);
    PLATFORM_FIELD(r, detectsGroundInFront);
    PLATFORM_FIELD(r, frontGroundDetector);
    PLATFORM_FIELD(r, detectsWallInFront);
    PLATFORM_FIELD(r, targetToTrack);
    PLATFORM_FIELD(r, startTracking);
}

void AIEnemyMovement::Awake() {
    originalSpeedToReduceVelocity = speedToReduceVelocity;
    originalSpeedToIncreaseVelocity = speedToIncreaseVelocity;
    originalConstantReductionOfVelocity = constantReductionOfVelocity;
    originalGradualVelocity = gradualVelocity;
    thisRigidbody = RequireSibling<platform::Rigidbody2D>(*this, "Rigidbody2D", "it does not move");
    enemyStates = RequireSibling<Enemy>(*this, "Enemy", "it does not move");
}

void AIEnemyMovement::Start() {
    // Decided once: a front detector set after the start is not used. TurnAtTheEdge and
    // ProbeGround rely on this flag before they dereference the handle.
    m_canProbeAhead = static_cast<bool>(frontGroundDetector);
    if (detectsGroundInFront && !m_canProbeAhead)
        platform::Log::Error("AIEnemyMovement on '" + name() + "': frontGroundDetector is not set; it does not look for ledges or gaps");
    if (!groundChecker && (jumpInLimit || invertVelocityInLimit))
        platform::Log::Error("AIEnemyMovement on '" + name() + "': groundChecker is not set; it never counts as grounded");
    if (followTarget && !targetDetector)
        platform::Log::Error("AIEnemyMovement on '" + name() + "': targetDetector is not set; it chases nothing");
    // Walk and Turn do nothing while neither facing flag is raised, so one is set before the first
    // update.
    if (Enemy* states = enemyStates.get()) enemies::SetFacing(*states, currentDirection);
}

bool AIEnemyMovement::FacesLeft() const { return enemyStates && enemyStates->GetStateValue(EnemyStatesEnum::EnemyDirectionIsLeft); }

bool AIEnemyMovement::FacesRight() const { return enemyStates && enemyStates->GetStateValue(EnemyStatesEnum::EnemyDirectionIsRight); }

void AIEnemyMovement::Update() {
    if (!thisRigidbody || !enemyStates) return;
    if (startToReduceVelocityInX) VelocityReductionInAxisX();
    UpdateMovingState();
    TurnAtTheEdge();
    Walk();
    if (++frames < framesPerDecision) return;
    frames = 0;
    enemySpeed = MovementHolds::IsHeld(*this) ? 0.0f : startTracking ? movementSpeedToFollow : movementSpeed;
    if (followTarget) Chase();
    ProbeGround();
}

void AIEnemyMovement::UpdateMovingState() {
    const float speed = thisRigidbody->velocity().x;
    const bool moving = speed >= movingThreshold || speed <= -movingThreshold;
    enemyStates->SetStateValue(EnemyStatesEnum::EnemyIsMoving, moving);
    if (!moving && gradualVelocity) timerForGradualVelocity = 0.0f;
}

// The front probe runs every frame, but isGrounded dates from the last ProbeGround, up to six
// frames back. Requiring it keeps an enemy in mid-air, with no ground ahead either, from turning.
void AIEnemyMovement::TurnAtTheEdge() {
    if (!invertVelocityInLimit || !detectsGroundInFront || !m_canProbeAhead) return;
    if (!TouchesGround(*frontGroundDetector) && isGrounded) Turn();
}

void AIEnemyMovement::Walk() {
    if (!constantMovement) return;
    if (FacesLeft()) ChangeVelocityInX(-enemySpeed);
    else if (FacesRight()) ChangeVelocityInX(enemySpeed);
}

void AIEnemyMovement::Chase() {
    if (!targetToTrack && targetDetector) targetToTrack = targetDetector->locatedTarget;
    const platform::GameObject* target = targetToTrack.get();
    if (!target) {
        startTracking = false;
        return;
    }
    startTracking = true;
    // Outside the zone this follow type pauses the chase but keeps targetToTrack, so the same
    // object is chased again once the detector holds a target.
    const bool detectorHoldsATarget = targetDetector && targetDetector->locatedTarget;
    if (!detectorHoldsATarget && followType == FollowType::FollowOnlyIfIsInDetectionZone) {
        startTracking = false;
        return;
    }
    ChaseTowards(target->transform().position().x, transform().position().x);
}

void AIEnemyMovement::ChaseTowards(float targetX, float enemyX) {
    if (targetX == enemyX) return;
    const bool toTheLeft = targetX < enemyX;
    // With distanceOfTarget 2, an enemy at x 5 stops for a target at 3.5 (1.5 away) but runs left
    // for one at 2 (3 away).
    if (std::abs(enemyX - targetX) <= distanceOfTarget) {
        StopChasing();
        return;
    }
    startToReduceVelocityInX = false;
    ChangeVelocityInX(toTheLeft ? -enemySpeed : enemySpeed);
    // The old flag is tested before SetFacing overwrites it; the other way round it would already
    // match and the enemy would never be mirrored.
    if (toTheLeft ? !FacesLeft() : !FacesRight()) InvertCharacter();
    enemies::SetFacing(*enemyStates, toTheLeft ? DirectionsXAxisEnum::Left : DirectionsXAxisEnum::Right);
}

void AIEnemyMovement::StopChasing() {
    if (constantReductionOfVelocity) {
        velocityTimeOfReduction = 0.0f;
        startToReduceVelocityInX = true;
    } else {
        thisRigidbody->setVelocityX(0.0f);
    }
}

void AIEnemyMovement::ProbeGround() {
    if (!groundChecker) return;
    isGrounded = TouchesGround(*groundChecker);
    enemyStates->SetStateValue(EnemyStatesEnum::EnemyIsGrounded, isGrounded);
    // With both turning and jumping enabled, the enemy jumps gaps only while chasing; on patrol it
    // leaves ledges to TurnAtTheEdge.
    const bool turnsInsteadOfJumping = invertVelocityInLimit && !startTracking;
    if (!jumpInLimit || !detectsGroundInFront || !m_canProbeAhead || !isGrounded || turnsInsteadOfJumping) return;
    const platform::Vector2 ahead = PlanePosition(*frontGroundDetector);
    // Any ground straight below, down to height -150, prevents the jump: a drop onto a lower floor
    // is not a gap.
    if (!platform::Physics2D::Linecast(ahead, {ahead.x, gapProbeBottom}, platform::Layers::GetMask({layers::ground}))) Jump();
}

void AIEnemyMovement::ObstacleDetection(const platform::Collider2D& other) {
    if (!detectsWallInFront) return;
    if (!jumpInLimit) {
        if (invertVelocityInLimit) Turn();
        return;
    }
    if (!startTracking) {
        if (invertVelocityInLimit) Turn();
        else if (constantMovement && detectsGroundInFront && isGrounded) Jump();
        return;
    }
    if (!isGrounded) return;
    const platform::GameObject* target = targetToTrack.get();
    if (!target) return;
    const float targetY = target->transform().position().y;
    const float enemyY = transform().position().y;
    // Jumps when the target is above the wall object's position or the enemy stands well above the
    // target. With the target at y 1 and the wall at y 2, an enemy at y 2.5 jumps (1.5 higher),
    // one at y 2 does not (1.0 higher).
    if (targetY > other.transform().position().y || enemyY - targetY > heightAboveTargetToJump) Jump();
}

void AIEnemyMovement::InvertCharacter() {
    enemies::MirrorEnemy(gameObject());
    if (gradualVelocity) timerForGradualVelocity = 0.0f;
}

void AIEnemyMovement::Turn() {
    if (!enemyStates) return;
    // The else matters: with two separate tests the second would see the new flag and turn the
    // enemy straight back.
    if (FacesRight()) enemies::SetFacing(*enemyStates, DirectionsXAxisEnum::Left);
    else if (FacesLeft()) enemies::SetFacing(*enemyStates, DirectionsXAxisEnum::Right);
    else return;
    InvertCharacter();
}

void AIEnemyMovement::Jump() {
    // Sets the vertical speed instead of adding to it, so calls on successive physics steps,
    // before isGrounded is refreshed, do not add up.
    if (thisRigidbody) thisRigidbody->setVelocityY(jumpForce);
}

void AIEnemyMovement::ChangeVelocityInX(float newVelocityX) {
    if (!thisRigidbody) return;
    if (!gradualVelocity) {
        thisRigidbody->setVelocityX(newVelocityX);
        return;
    }
    // The factor grows while each blend starts from the current velocity, so the steps compound.
    // With deltaTime 0.02 and speedToIncreaseVelocity 2, going from 0 to 5 gives 0.2 (factor
    // 0.04), then 0.584 (factor 0.08).
    timerForGradualVelocity += platform::Time::deltaTime() * speedToIncreaseVelocity;
    thisRigidbody->setVelocityX(platform::lerp(thisRigidbody->velocity().x, newVelocityX, timerForGradualVelocity));
}

// Relies on Update having checked thisRigidbody. If the factor grows by 0.5 a frame, a speed of 4
// becomes 2, then exactly 0, which ends the slowing; speedToReduceVelocity must be above zero for
// the factor to grow.
void AIEnemyMovement::VelocityReductionInAxisX() {
    velocityTimeOfReduction += platform::Time::deltaTime() * speedToReduceVelocity;
    const float slowed = platform::lerp(thisRigidbody->velocity().x, 0.0f, velocityTimeOfReduction);
    thisRigidbody->setVelocityX(slowed);
    if (slowed == 0.0f) startToReduceVelocityInX = false;
}
