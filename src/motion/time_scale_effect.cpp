#include "motion/time_scale_effect.h"

#include <algorithm>

#include "core/player_or_mount.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider2d.h"

void TimeScaleEffect::Reflect(platform::Reflection<TimeScaleEffect>& r) { PLATFORM_FIELD(r, newTimeVelocity); }

void TimeScaleEffect::SetTimeSpeed(float speed) {
    platform::Time::SetTimeScale(speed);
    // At speed 0.5 the step is 0.01 game seconds, still 0.02 real seconds, so physics runs as
    // often as before.
    platform::Time::SetFixedDeltaTime(speed * normalFixedDeltaTime);
}

void TimeScaleEffect::RestoreTimeSpeed() {
    if (!slowing) return;
    slowing = false;
    SetTimeSpeed(1.0f);
}

void TimeScaleEffect::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!IsPlayerOrRiddenMount(other.gameObject())) return;
    slowing = true;
    SetTimeSpeed(std::max(newTimeVelocity, minimumTimeVelocity));
}

void TimeScaleEffect::OnTriggerExit2D(platform::Collider2D& other) {
    if (IsPlayerOrRiddenMount(other.gameObject())) RestoreTimeSpeed();
}

void TimeScaleEffect::OnDisable() { RestoreTimeSpeed(); }
