#pragma once

namespace scene {

/// Registers the message, colour and platform-dependent component types. Safe to call more than once.
void RegisterSceneComponents();

} // namespace scene
