/*
 * Finds the player's life manager through the static handle on Player, logging when it is empty,
 * and heals through the saved stats.
 */
#include "life/player_life_reach.h"

#include "core/player.h"
#include "life/player_life_manager.h"
#include "persistence/player_stats.h"
#include "platform/core/log.h"

using TarnSavedData::Player::PlayerStats;

namespace life {

PlayerLifeManager* PlayerLifeOf(const platform::GameObject& asking) {
    PlayerLifeManager* manager = Player::playerLifeManager.get();
    if (!manager) platform::Log::ErrorOnce("'" + asking.name + "' found no player with a PlayerLifeManager: its health change is skipped");
    return manager;
}

bool HealBelowFullHealth(float amount) {
    const float health = PlayerStats::GetHealth();
    // Tested before adding: at 2 of 3, an amount of 2 passes 4 to SetHealth.
    if (health >= PlayerStats::_defaultHealth) return false;
    PlayerStats::SetHealth(health + amount);
    return true;
}

} // namespace life
