#pragma once

#include <optional>

#include "catalogues/tarn_enumerations.h"

namespace powers {

/// The player state a power raises while it is on (power 3 raises state 4, power 4 state 3);
/// none for a value that names no power.
std::optional<TarnEnumerations::PlayerStatesEnum> StateOfPower(TarnEnumerations::PowersEnum power);

/// The power is on: its player state is raised.
bool IsUsingPower(TarnEnumerations::PowersEnum power);

/// The seven powers in their order.
inline constexpr int powerCount = 7;

} // namespace powers
