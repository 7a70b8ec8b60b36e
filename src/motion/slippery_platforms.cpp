/*
 * Tells `SlipperyPlatform` which touching objects count, since a null result leaves its
 * `movementOnIce` as it was.
 */
#include "core/player_or_mount.h"
#include "motion/slippery_platform_for_enemies.h"
#include "motion/slippery_platform_for_player.h"
#include "motion/touchers.h"
#include "platform/core/game_object.h"

PlayerHorizontalMovement* SlipperyPlatformForPlayer::MovementOf(const platform::Collision2D& collision) const {
    const platform::GameObject& object = collision.gameObject();
    // Other objects are turned away first, so they don't cause the error line in
    // `RequireMovementOf`.
    if (!IsPlayerOrMount(object)) return nullptr;
    return motion::RequireMovementOf(object, *this);
}

AIEnemyMovement* SlipperyPlatformForEnemies::MovementOf(const platform::Collision2D& collision) const {
    return collision.gameObject().GetComponent<AIEnemyMovement>();
}
