#include "life/player_life_reach.h"

#include "life/player_life_manager.h"
#include "mounts/behaviour_switch.h"
#include "persistence/player_stats.h"
#include "platform/core/log.h"

using TarnSavedData::Player::PlayerStats;

namespace life {

PlayerLifeManager* PlayerLifeOf(const platform::GameObject& asking) {
    platform::GameObject* player = mounts::CurrentPlayerObject();
    PlayerLifeManager* manager = player ? player->GetComponent<PlayerLifeManager>() : nullptr;
    if (!manager) platform::Log::ErrorOnce("'" + asking.name + "' found no player with a PlayerLifeManager: its health change is skipped");
    return manager;
}

bool HealBelowFullHealth(float amount) {
    const float health = PlayerStats::GetHealth();
    if (health >= PlayerStats::_defaultHealth) return false;
    PlayerStats::SetHealth(health + amount);
    return true;
}

} // namespace life
