#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"

/// Why something stops a character's movement for a while.
PLATFORM_ENUM(HoldReason,
    /// The stop after a strike of a weapon that stops its user.
    WeaponStrike = 0,
    /// Climbing: the ladder moves the climber.
    Ladder = 1,
    /// The short pause after a jump off a parkour wall.
    WallJump = 2,
    /// The jetpack flies instead of the jump.
    Jetpack = 3,
    /// Riding: the mount moves the rider.
    Ride = 4,
    /// The level is won or lost.
    LevelEnd = 5);

/// Counted holds on a character's movement components. Whoever stops a movement for a while
/// takes a hold on it with its reason and later releases its own; the movement runs while no
/// hold is taken on it, whatever order the holds end in. A hold also ends with its owner: when
/// the owner is destroyed (as with its scene) or switched off, its holds no longer count.
///
/// The movement components ask `IsHeld` in their frame hooks: the player's walking
/// (`PlayerHorizontalMovement`) and jump (`PlayerJump`), and the enemies' walking
/// (`AIEnemyMovement`) and flight (`AIFlyingEnemy`).
namespace MovementHolds {

/// Takes `owner`'s hold for `reason` on `movement`; taking it again while it is taken changes nothing.
void Take(const platform::Behaviour& movement, const platform::Component& owner, HoldReason reason);
/// Ends `owner`'s hold for `reason` on `movement`, if it holds one; other holds stay.
void Release(const platform::Behaviour& movement, const platform::Component& owner, HoldReason reason);
/// Ends every hold `owner` takes for `reason`, on any movement.
void ReleaseAll(const platform::Component& owner, HoldReason reason);
/// Some hold whose owner lives and is switched on is taken on `movement`.
bool IsHeld(const platform::Behaviour& movement);
/// Whether `owner` holds `movement` for `reason` (an owner switched off holds nothing).
bool Holds(const platform::Behaviour& movement, const platform::Component& owner, HoldReason reason);

} // namespace MovementHolds
