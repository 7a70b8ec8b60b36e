#pragma once

namespace powers {

/// Registers the player's powers, their pickups, buttons, magnet zones and displays.
void RegisterPowersComponents();

} // namespace powers
