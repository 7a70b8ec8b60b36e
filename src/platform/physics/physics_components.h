#pragma once

namespace platform {

/// Registers the physics components and their designer fields. Safe to call more than once.
void RegisterPhysicsComponents();

} // namespace platform
