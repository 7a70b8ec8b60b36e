#pragma once

#include <cmath>

#include "platform/core/behaviour.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/core/time.h"
#include "platform/physics/collision2d.h"

/// Ice: while a character touches it, its movement slows down and speeds up gradually with the
/// platform's own rates; after it leaves, those rates ease back to the recorded ones. `Movement`
/// is the character's movement component (the player's or an enemy's; they share these
/// fields), `Self` the concrete platform, whose class keeps one waiting timer for all of its
/// platforms.
template <class Movement, class Self>
class SlipperyPlatform : public platform::Behaviour {
public:
    float speedToReduceVelocity = 0.1f;
    float speedToIncreaseVelocity = 0.15f;
    /// Rate factor of the easing back to the recorded rates.
    float speedToRecoverVelocities = 0.5f;
    /// Delay after leaving before easing back.
    float timeToWaitToRecoverVelocities = 0.5f;
    bool startToRecoverOriginalVelocities = false;
    /// Time since a character left a platform of this class; touching any one restarts it.
    static inline platform::GameWide<float> timerForWaitToRecoverVelocities{0.0f};

    static void Reflect(platform::Reflection<Self>& r) {
        PLATFORM_FIELD(r, speedToReduceVelocity);
        PLATFORM_FIELD(r, speedToIncreaseVelocity);
        PLATFORM_FIELD(r, speedToRecoverVelocities);
        PLATFORM_FIELD(r, timeToWaitToRecoverVelocities);
    }

    void OnCollisionEnter2D(platform::Collision2D& collision) override {
        if (Movement* movement = static_cast<Self&>(*this).MovementOf(collision)) movementOnIce = movement;
    }

    void OnCollisionStay2D(platform::Collision2D& collision) override {
        Movement* movement = movementOnIce.get();
        if (!movement || &collision.gameObject() != &movement->gameObject()) return;
        movement->constantReductionOfVelocity = true;
        movement->gradualVelocity = true;
        movement->speedToReduceVelocity = speedToReduceVelocity;
        movement->speedToIncreaseVelocity = speedToIncreaseVelocity;
        startToRecoverOriginalVelocities = false;
        timerForWaitToRecoverVelocities = 0.0f;
    }

    void OnCollisionExit2D(platform::Collision2D& collision) override {
        Movement* movement = movementOnIce.get();
        if (!movement || &collision.gameObject() != &movement->gameObject()) return;
        movement->constantReductionOfVelocity = movement->originalConstantReductionOfVelocity;
        movement->gradualVelocity = movement->originalGradualVelocity;
        if (movement->originalConstantReductionOfVelocity || movement->originalGradualVelocity) startToRecoverOriginalVelocities = true;
    }

    void Update() override {
        Movement* movement = movementOnIce.get();
        if (!startToRecoverOriginalVelocities || !movement) return;
        timerForWaitToRecoverVelocities = timerForWaitToRecoverVelocities + platform::Time::deltaTime();
        if (timerForWaitToRecoverVelocities < timeToWaitToRecoverVelocities) return;
        const float factor = platform::Time::deltaTime() * speedToRecoverVelocities;
        const bool reduceBack = EaseBack(movement->speedToReduceVelocity, movement->originalSpeedToReduceVelocity, factor);
        const bool increaseBack = EaseBack(movement->speedToIncreaseVelocity, movement->originalSpeedToIncreaseVelocity, factor);
        if (reduceBack && increaseBack) startToRecoverOriginalVelocities = false;
    }

    /// The movement being adjusted.
    platform::Handle<Movement> movementOnIce;

private:
    /// One smooth step of `value` toward `recorded`; true, with `value` set to it, once within
    /// a tolerance, since the easing only ever approaches it.
    static bool EaseBack(float& value, float recorded, float factor) {
        constexpr float tolerance = 1e-3f;
        const float t = platform::clamp01(factor);
        value += (recorded - value) * (3.0f * t * t - 2.0f * t * t * t);
        if (std::abs(recorded - value) > tolerance) return false;
        value = recorded;
        return true;
    }
};
