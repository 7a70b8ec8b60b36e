#include "enemies/look_at_target.h"

#include <cmath>

#include "core/player_states.h"
#include "enemies/enemy.h"
#include "enemies/target_detector.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

using TarnEnumerations::DirectionsXAxisEnum;
using TarnEnumerations::EnemyStatesEnum;
using TarnEnumerations::PlayerStatesEnum;

namespace {

constexpr float degreesPerRadian = 57.29578f;
constexpr int stepsPerAim = 6;
/// How fast an object without a target turns back, per second.
constexpr float turnBackRate = 10.0f;

/// From `from` toward `to` by `factor` (clamped to 0..1), the short way round.
float LerpAngle(float from, float to, float factor) {
    // The remainder lies in -180..180, which gives the short way: from 350 to 10 the raw
    // difference is -340, the remainder 20, and the turn runs up to 370 instead of back through
    // 340 degrees.
    const float difference = std::remainder(to - from, 360.0f);
    return from + difference * platform::clamp01(factor);
}

} // namespace

void LookAtTarget::Reflect(platform::Reflection<LookAtTarget>& r) {
    PLATFORM_FIELD(r, whatTypeOfObjectIsThis);
    PLATFORM_FIELD(r, currentDirection);
    PLATFORM_FIELD(r, targetDetector);
    PLATFORM_FIELD(r, enemyEvents);
    PLATFORM_FIELD(r, velocityToLookAt);
}

void LookAtTarget::Awake() {
    if (!targetDetector) {
        platform::Log::Error("LookAtTarget on '" + name() + "': targetDetector is not set; it does not turn");
        m_misconfigured = true;
    }
    // Checked for this type alone, because the other types never read enemyEvents.
    if (whatTypeOfObjectIsThis == ObjectType::ObjectOfEnemy && !enemyEvents) {
        platform::Log::Error("LookAtTarget on '" + name() + "': enemyEvents is not set for an object of an enemy; it does not turn");
        m_misconfigured = true;
    }
}

void LookAtTarget::Start() { originalRotation = transform().localEulerAngles(); }

void LookAtTarget::FixedUpdate() {
    if (m_misconfigured || !targetDetector) return;
    if (targetDetector->locatedTarget) TurnTowardsTarget();
    else TurnBack();
}

void LookAtTarget::TurnTowardsTarget() {
    // The counter is not reset when a target is lost, so a new target may be followed with the
    // previous angle for up to five steps before the aim is computed again.
    if (++frames >= stepsPerAim) {
        angleToLook = AngleCalculator();
        frames = 0;
    }
    // Covers a share of the remaining angle: a step of 0.02 s at velocity 5 gives 0.1, a tenth per
    // step. The clamp stops a large velocity from overshooting, and a velocity of 0 leaves the
    // object still.
    const float factor = platform::clamp01(platform::Time::fixedDeltaTime() * velocityToLookAt);
    transform().setRotation(glm::slerp(transform().rotation(), platform::fromZ(angleToLook), factor));
}

void LookAtTarget::TurnBack() {
    const float factor = platform::Time::fixedDeltaTime() * turnBackRate;
    // Works on local angles because originalRotation was stored as local; the object returns to
    // its pose relative to its parent, wherever that has turned.
    const platform::Vector3 current = transform().localEulerAngles();
    transform().setLocalEulerAngles({LerpAngle(current.x, originalRotation.x, factor), LerpAngle(current.y, originalRotation.y, factor),
                                     LerpAngle(current.z, originalRotation.z, factor)});
}

float LookAtTarget::AngleCalculator() const {
    const platform::GameObject* target = targetDetector ? targetDetector->locatedTarget.get() : nullptr;
    if (!target) return 0.0f;
    const platform::Vector3 own = transform().position();
    const platform::Vector3 aim = target->transform().position();
    const float dx = aim.x - own.x;
    const float dy = aim.y - own.y;
    switch (whatTypeOfObjectIsThis) {
    case ObjectType::OtherObject:
        // Negating both offsets measures the angle from the left axis: a target up and left at
        // (-1, 1) gives atan2(-1, 1), or -45 degrees, which tilts a left-pointing object upwards.
        return currentDirection == DirectionsXAxisEnum::Left ? std::atan2(-dy, -dx) * degreesPerRadian : std::atan2(dy, dx) * degreesPerRadian;
    case ObjectType::ObjectOfEnemy: {
        const Enemy* states = enemyEvents.get();
        if (!states) return 0.0f;
        if (states->GetStateValue(EnemyStatesEnum::EnemyDirectionIsLeft)) return std::atan2(-dy, -dx) * degreesPerRadian;
        // The sign is opposite to that of a right-facing OtherObject: a target at (1, 1) gives -45
        // here and 45 there. With neither facing flag raised the angle is 0.
        if (states->GetStateValue(EnemyStatesEnum::EnemyDirectionIsRight)) return std::atan2(-dy, dx) * degreesPerRadian;
        return 0.0f;
    }
    case ObjectType::ObjectOfPlayer:
        // The player's object aims only at a target on the side the player faces; one behind or
        // exactly level in x gives 0. A target at (-1, 1) gives -45 times -1, so 45.
        if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerDirectionIsLeft) && aim.x < own.x)
            return std::atan2(-dy, -dx) * -degreesPerRadian;
        if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerDirectionIsRight) && aim.x > own.x) return std::atan2(-dy, dx) * -degreesPerRadian;
        return 0.0f;
    }
    return 0.0f;
}
