#include "motion/velocity_inversor_of_player.h"

#include "core/player_horizontal_movement.h"
#include "core/player_or_mount.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

void VelocityInversorOfPlayer::Reflect(platform::Reflection<VelocityInversorOfPlayer>& r) {
    PLATFORM_FIELD(r, activatorOfAction);
}

void VelocityInversorOfPlayer::InvertVelocity(PlayerHorizontalMovement& movement) { movement.velocity = -movement.velocity; }

void VelocityInversorOfPlayer::OnCollisionEnter2D(platform::Collision2D& collision) {
    if (activatorOfAction == ActivatorOfAction::OnCollisionEnter2D) Touched(collision.gameObject());
}

void VelocityInversorOfPlayer::OnTriggerEnter2D(platform::Collider2D& other) {
    if (activatorOfAction == ActivatorOfAction::OnTriggerEnter2D) Touched(other.gameObject());
}

void VelocityInversorOfPlayer::Touched(const platform::GameObject& object) {
    if (!IsPlayerOrRiddenMount(object)) return;
    auto* movement = object.GetComponent<PlayerHorizontalMovement>();
    if (!movement) return;
    if (activatorOfAction == ActivatorOfAction::OnTriggerEnter2D) movement->SwapDirectionsAtTheNextPress();
    else InvertVelocity(*movement);
}
