/*
 * Exposes the healing zone's accepted event and healing rate to reflection.
 */
#include "life/player_life_increase_on_stay.h"

#include "platform/core/registry.h"

void PlayerLifeIncrease_OnStay::Reflect(platform::Reflection<PlayerLifeIncrease_OnStay>& r) {
    PLATFORM_FIELD(r, actionToIncrease);
    PLATFORM_FIELD(r, howManyIncrease);
}
