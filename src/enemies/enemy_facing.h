#pragma once

#include "catalogues/tarn_enumerations.h"

namespace platform {
class GameObject;
}
class Enemy;

namespace enemies {

/// The name of the child that holds an enemy's health display.
inline constexpr const char* healthDisplayName = "UIOfLifeOfMonster";

/// Raises the facing flag of `direction` and lowers the other one.
void SetFacing(Enemy& states, TarnEnumerations::DirectionsXAxisEnum direction);

/// Mirrors the enemy (its local x scale negated) and its health display child with it, so the
/// display never reads backwards.
void MirrorEnemy(platform::GameObject& enemy);

} // namespace enemies
