#pragma once

#include "core/player_horizontal_movement.h"
#include "motion/slippery_platform.h"

/// Ice for the player and for any mount.
class SlipperyPlatformForPlayer : public SlipperyPlatform<PlayerHorizontalMovement, SlipperyPlatformForPlayer> {
public:
    /// The movement of a touching player or mount; an error line when it has none.
    PlayerHorizontalMovement* MovementOf(const platform::Collision2D& collision) const;
};
