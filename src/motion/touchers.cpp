#include "motion/touchers.h"

#include "core/player_horizontal_movement.h"
#include "core/player_states.h"
#include "core/tags.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace motion {

bool IsPlayerOrMount(const platform::GameObject& object) { return object.CompareTag(tags::player) || object.CompareTag(tags::mount); }

bool IsPlayerOrRiddenMount(const platform::GameObject& object) {
    return object.CompareTag(tags::player) ||
           (object.CompareTag(tags::mount) && PlayerStates::IsRaised(TarnEnumerations::PlayerStatesEnum::PlayerIsRidingAMount));
}

PlayerHorizontalMovement* RequireMovementOf(const platform::GameObject& toucher, const platform::Component& platform) {
    auto* movement = toucher.GetComponent<PlayerHorizontalMovement>();
    if (!movement)
        platform::Log::Error(platform.typeName() + " on '" + platform.name() + "': '" + toucher.name +
                             "' has no PlayerHorizontalMovement; it leaves it alone");
    return movement;
}

} // namespace motion
