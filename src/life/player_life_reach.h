#pragma once

#include "platform/core/game_object.h"

class PlayerLifeManager;

namespace life {

/// The player's life manager; nullptr, with one error line naming `asking`, when the player
/// has none.
PlayerLifeManager* PlayerLifeOf(const platform::GameObject& asking);

/// Adds `amount` of health when the player's health is below a full life; false when it is full.
bool HealBelowFullHealth(float amount);

} // namespace life
