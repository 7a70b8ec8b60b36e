#pragma once

#include "platform/core/game_object.h"

namespace mounts {

/// Switches the mount's own movement, jump, life, weapon, jetpack and animation components,
/// whichever it carries: on while it is ridden, off otherwise.
void SetMountPartsEnabled(platform::GameObject& mount, bool enabled);

/// Switches the player's own movement, jump, life and colliders (and its weapon user when
/// `includingWeapon`) back on after riding, or off while riding. The body is kinematic and out of
/// the simulation while these are off, so the rider moves with the seat.
void SetPlayerPartsEnabled(platform::GameObject& player, bool enabled, bool includingWeapon);

} // namespace mounts
