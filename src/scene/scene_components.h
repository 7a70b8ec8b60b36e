#pragma once

namespace scene {

/// Registers the components that tie scene objects to player states.
void RegisterSceneComponents();

} // namespace scene
