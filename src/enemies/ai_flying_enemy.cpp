#include "enemies/ai_flying_enemy.h"

#include "core/movement_holds.h"
#include "core/player_states.h"
#include "enemies/enemy.h"
#include "enemies/enemy_facing.h"
#include "enemies/target_detector.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

using TarnEnumerations::DirectionsXAxisEnum;
using TarnEnumerations::EnemyStatesEnum;
using TarnEnumerations::PlayerStatesEnum;

void AIFlyingEnemy::Reflect(platform::Reflection<AIFlyingEnemy>& r) {
    PLATFORM_FIELD(r, movementType);
    PLATFORM_FIELD(r, followInX);
    PLATFORM_FIELD(r, xSeparation);
    PLATFORM_FIELD(r, followInY);
    PLATFORM_FIELD(r, ySeparation);
    PLATFORM_FIELD(r, invertXSeparation);
    PLATFORM_FIELD(r, currentDirection);
    PLATFORM_FIELD(r, velocityOfMovement);
    PLATFORM_FIELD(r, targetDetector);
    PLATFORM_FIELD(r, trackingType);
    PLATFORM_FIELD(r, targetToTrack);
}

void AIFlyingEnemy::Awake() {
    eventDetection = GetComponent<Enemy>();
    if (!targetDetector)
        platform::Log::Error("AIFlyingEnemy on '" + name() + "': it has no TargetDetector in its AIFlyingEnemy component; it follows nothing");
    if (!eventDetection) platform::Log::Error("AIFlyingEnemy on '" + name() + "': the object has no Enemy; it follows nothing");
}

void AIFlyingEnemy::Start() {
    if (Enemy* states = eventDetection.get()) enemies::SetFacing(*states, currentDirection);
}

void AIFlyingEnemy::Update() {
    TargetDetector* detector = targetDetector.get();
    Enemy* states = eventDetection.get();
    if (!detector || !states) return;
    if (!targetToTrack) targetToTrack = detector->locatedTarget;
    const platform::GameObject* target = targetToTrack.get();
    // FollowAlwaysIfDetects needs only the remembered target; the other type also needs the
    // detector to hold one at this moment.
    startTracking = target && (detector->locatedTarget || trackingType != FollowType::FollowOnlyIfIsInDetectionZone);
    states->SetStateValue(EnemyStatesEnum::EnemyIsMoving, startTracking);
    if (!startTracking) return;

    const float targetX = target->transform().position().x;
    const float enemyX = transform().position().x;
    if (targetX == enemyX) return;
    MoveEnemyToTarget(HorizontalOffset(), ySeparation);
    Face(targetX < enemyX ? DirectionsXAxisEnum::Left : DirectionsXAxisEnum::Right);
}

float AIFlyingEnemy::HorizontalOffset() const {
    if (!invertXSeparation) return xSeparation;
    if (!followInX) return 0.0f;
    // With xSeparation 2 and the target at x 10, a player facing left makes the enemy aim at 12,
    // one facing right at 8.
    if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerDirectionIsLeft)) return xSeparation;
    if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerDirectionIsRight)) return -xSeparation;
    return 0.0f;
}

void AIFlyingEnemy::Face(DirectionsXAxisEnum direction) {
    const EnemyStatesEnum flag = direction == DirectionsXAxisEnum::Left ? EnemyStatesEnum::EnemyDirectionIsLeft : EnemyStatesEnum::EnemyDirectionIsRight;
    // Mirroring depends on the old flag, so this test has to come before SetFacing.
    if (!eventDetection->GetStateValue(flag)) enemies::MirrorEnemy(gameObject());
    enemies::SetFacing(*eventDetection, direction);
}

void AIFlyingEnemy::MoveEnemyToTarget(float separationInX, float separationInY) {
    const platform::GameObject* target = targetToTrack.get();
    if (!target || MovementHolds::IsHeld(*this)) return;
    const platform::Vector3 here = transform().position();
    const platform::Vector3 there = target->transform().position();
    const platform::Vector3 destination(followInX ? there.x + separationInX : here.x, followInY ? there.y + separationInY : here.y, here.z);
    const float step = platform::Time::deltaTime() * velocityOfMovement;
    if (movementType == MovementType::Lerp) {
        transform().setPosition(here + (destination - here) * platform::clamp01(step));
        return;
    }
    const platform::Vector3 offset = destination - here;
    const float distance = glm::length(offset);
    transform().setPosition(distance <= step || distance == 0.0f ? destination : here + offset / distance * step);
}
