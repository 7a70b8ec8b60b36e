/*
 * Looks up a component and reports its absence without stopping the caller, which still gets
 * nullptr and has to test for it, as `SlipperyPlatform` does with the result of `MovementOf`.
 */
#include "motion/touchers.h"

#include "core/player_horizontal_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace motion {

PlayerHorizontalMovement* RequireMovementOf(const platform::GameObject& toucher, const platform::Component& platform) {
    auto* movement = toucher.GetComponent<PlayerHorizontalMovement>();
    if (!movement)
        platform::Log::Error(platform.typeName() + " on '" + platform.name() + "': '" + toucher.name +
                             "' has no PlayerHorizontalMovement; it leaves it alone");
    return movement;
}

} // namespace motion
