/*
 * Passes a giver's request to the current player's CallPower with the stock check off, or logs who
 * asked when there is none.
 */
#include "powers/power_grant.h"

#include <string>

#include "platform/core/log.h"
#include "powers/player_powers.h"

namespace powers {

void GrantPower(std::string_view giver, TarnEnumerations::PowersEnum power, bool activatePower, bool useTimerToDisable, int amountToUpdate) {
    // With no charges and an amount of -1, the power still switches on and the stock stays at 0.
    if (PlayerPowers* powers = PlayerPowers::Current()) powers->CallPower(power, activatePower, useTimerToDisable, false, amountToUpdate);
    else platform::Log::Error("'" + std::string(giver) + "' found no PlayerPowers on the player: no power is given");
}

} // namespace powers
