#pragma once

#include "enemies/ai_enemy_movement.h"
#include "motion/slippery_platform.h"

/// Ice for enemies that walk on the ground.
class SlipperyPlatformForEnemies : public SlipperyPlatform<AIEnemyMovement, SlipperyPlatformForEnemies> {
public:
    SlipperyPlatformForEnemies() { speedToIncreaseVelocity = 5.0f; }

    /// The ground movement of a touching enemy; nullptr for anything else.
    AIEnemyMovement* MovementOf(const platform::Collision2D& collision) const;
};
