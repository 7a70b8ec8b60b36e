/*
 * Answers by tag whether an object stands for the player, with a stricter variant that accepts a
 * mount only while the shared riding flag is up.
 */
#include "core/player_or_mount.h"

#include "core/player_states.h"
#include "core/tags.h"
#include "platform/core/game_object.h"

bool IsPlayerOrMount(const platform::GameObject& object) { return object.CompareTag(tags::player) || object.CompareTag(tags::mount); }

bool IsPlayerOrRiddenMount(const platform::GameObject& object) {
    return object.CompareTag(tags::player) ||
           (object.CompareTag(tags::mount) && PlayerStates::IsRaised(TarnEnumerations::PlayerStatesEnum::PlayerIsRidingAMount));
}
