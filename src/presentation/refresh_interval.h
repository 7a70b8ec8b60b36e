#pragma once

namespace animation_mirrors {

/// Seconds between two refreshes of the player's and the enemies' animation parameters.
inline constexpr float refreshInterval = 0.075f;

} // namespace animation_mirrors
