#pragma once

namespace enemies {

/// Registers the enemy components and their designer fields.
void RegisterEnemyComponents();

} // namespace enemies
