#include "audio/conditions_for_sounds_of_player.h"

#include "platform/core/registry.h"

void ConditionsForSoundsOfPlayer::Reflect(platform::Reflection<ConditionsForSoundsOfPlayer>& r) {
    PLATFORM_FIELD(r, playerStates);
    PLATFORM_FIELD(r, playWhenIs);
}
