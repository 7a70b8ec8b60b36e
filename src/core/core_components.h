#pragma once

/// Registers the player core's component types (`Player`, `PlayerHorizontalMovement`,
/// `PlayerJump`). Safe to call more than once.
void RegisterCoreComponents();
