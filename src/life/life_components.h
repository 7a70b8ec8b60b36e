#pragma once

namespace life {

/// Registers the player's life, the damage sources and the healing sources.
void RegisterLifeComponents();

} // namespace life
