#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace mounts {

/// Switches the mount's own movement, jump, life, weapon, jetpack and animation components,
/// whichever it carries: on while it is ridden, off otherwise.
void SetMountPartsEnabled(platform::GameObject& mount, bool enabled);

/// Switches the player's own life and colliders (and its weapon user when `includingWeapon`)
/// back on after riding, or off while riding, and has `seat` release or take its holds on the
/// player's movement and jump (a seat already gone holds nothing). The body is kinematic and out
/// of the simulation while riding, so the rider moves with the seat.
void SetPlayerPartsEnabled(platform::GameObject& player, const platform::Component* seat, bool enabled, bool includingWeapon);

} // namespace mounts
