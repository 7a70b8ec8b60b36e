#include "motion/inside_water_effect.h"

#include "core/player_horizontal_movement.h"
#include "core/player_jump.h"
#include "core/player_or_mount.h"
#include "core/player_states.h"
#include "core/tags.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "powers/player_powers.h"

using TarnEnumerations::PlayerStatesEnum;

void InsideWaterEffect::Reflect(platform::Reflection<InsideWaterEffect>& r) {
    PLATFORM_FIELD(r, newRigidbodyGravity);
    PLATFORM_FIELD(r, newRigidbodyLinearDrag);
    PLATFORM_FIELD(r, velocityToReduceInsideWater);
}

bool InsideWaterEffect::IsSwimmer(const platform::GameObject& object) { return IsPlayerOrMount(object); }

// The swimming speed comes from each swimmer's own recorded speed, so two characters, or a
// second water zone, each get theirs.
void InsideWaterEffect::OnTriggerStay2D(platform::Collider2D& other) {
    platform::GameObject& swimmer = other.gameObject();
    if (!IsSwimmer(swimmer)) return;
    if (auto* body = swimmer.GetComponent<platform::Rigidbody2D>()) {
        body->setGravityScale(newRigidbodyGravity);
        body->setLinearDrag(newRigidbodyLinearDrag);
    }
    if (auto* jump = swimmer.GetComponent<PlayerJump>()) {
        jump->activateDoubleJump = false;
        jump->noLimitOfJumps = true;
    }
    // A mount without its rider swims too, but must not change the state shared for the player.
    if (IsPlayerOrRiddenMount(swimmer)) PlayerStates::SetPlayerStateValue(PlayerStatesEnum::IsUnderWater, true);
    // The sign gives the direction, so the reduction works toward zero: with 3 taken off, 8
    // becomes 5 and -8 becomes -5.
    if (auto* movement = swimmer.GetComponent<PlayerHorizontalMovement>())
        movement->velocity = movement->originalVelocity >= 0.0f ? movement->originalVelocity - velocityToReduceInsideWater
                                                                : movement->originalVelocity + velocityToReduceInsideWater;
}

void InsideWaterEffect::OnTriggerExit2D(platform::Collider2D& other) {
    platform::GameObject& swimmer = other.gameObject();
    if (!IsSwimmer(swimmer)) return;
    // Flight holds back only the jump settings; gravity, drag and speed are restored regardless.
    const bool flying = swimmer.CompareTag(tags::player) && PlayerPowers::startTimerToDisablePowerToFly;
    if (auto* jump = swimmer.GetComponent<PlayerJump>(); jump && !flying) {
        jump->activateDoubleJump = jump->originalActivateDoubleJump;
        jump->noLimitOfJumps = jump->originalNoLimitOfJumps;
    }
    if (auto* movement = swimmer.GetComponent<PlayerHorizontalMovement>()) {
        // The original gravity and drag are recorded in the movement component, so restoring them
        // needs both components.
        if (auto* body = swimmer.GetComponent<platform::Rigidbody2D>()) {
            body->setGravityScale(movement->originalRigidbodyGravity);
            body->setLinearDrag(movement->originalRigidbodyLinearDrag);
        }
        movement->velocity = movement->originalVelocity;
    }
    if (IsPlayerOrRiddenMount(swimmer)) PlayerStates::SetPlayerStateValue(PlayerStatesEnum::IsUnderWater, false);
}
