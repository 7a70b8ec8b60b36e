#pragma once

namespace scene {

/// Registers the components that tie scene objects to player states, and the message, colour
/// and platform-dependent ones. Safe to call more than once.
void RegisterSceneComponents();

} // namespace scene
