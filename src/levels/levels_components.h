#pragma once

namespace levels {

/// Registers the level components and the methods their buttons bind.
void RegisterLevelsComponents();

} // namespace levels
