/*
 * Exposes the pickup's settings to reflection; playerLife is left out because Start looks it up at
 * run time.
 */
#include "life/player_life_increase_on_enter.h"

#include "platform/core/registry.h"

void PlayerLifeIncrease_OnEnter::Reflect(platform::Reflection<PlayerLifeIncrease_OnEnter>& r) {
    PLATFORM_FIELD(r, actionToIncrease);
    PLATFORM_FIELD(r, whatIncrease);
    PLATFORM_FIELD(r, howManyIncrease);
    PLATFORM_FIELD(r, destroyItWhenGetIt);
    PLATFORM_FIELD(r, delayToDestroy);
}
