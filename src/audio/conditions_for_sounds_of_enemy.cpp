#include "audio/conditions_for_sounds_of_enemy.h"

#include "platform/core/registry.h"

void ConditionsForSoundsOfEnemy::Reflect(platform::Reflection<ConditionsForSoundsOfEnemy>& r) {
    PLATFORM_FIELD(r, enemyStates);
    PLATFORM_FIELD(r, playWhenIs);
}
