#pragma once

namespace weapons {

/// Registers the weapon components and their designer fields.
void RegisterWeaponComponents();

} // namespace weapons
