#pragma once

#include <string_view>

#include "catalogues/tarn_enumerations.h"

namespace powers {

/// Asks the current player's powers to switch `power` as a pickup does (no stock check); one
/// error naming `giver` when there is no player with powers.
void GrantPower(std::string_view giver, TarnEnumerations::PowersEnum power, bool activatePower, bool useTimerToDisable, int amountToUpdate);

} // namespace powers
