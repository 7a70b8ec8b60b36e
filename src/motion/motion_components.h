#pragma once

namespace motion {

/// Registers the moving objects, platforms and effects with the component registry.
void RegisterMotionComponents();

} // namespace motion
