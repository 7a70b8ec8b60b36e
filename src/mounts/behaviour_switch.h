#pragma once

#include <string_view>

#include "platform/core/game_object.h"

namespace mounts {

/// Switches the object's first behaviour of the registered type `typeName` on or off; an object
/// without one is left alone. False when there was none to switch.
bool SetBehaviourEnabled(platform::GameObject& object, std::string_view typeName, bool enabled);

/// Switches every behaviour of the registered type `typeName` (or derived from it) on the object.
void SetAllBehavioursEnabled(platform::GameObject& object, std::string_view typeName, bool enabled);

} // namespace mounts
