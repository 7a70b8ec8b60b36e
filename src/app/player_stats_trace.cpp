#include "app/player_stats_trace.h"

#include "persistence/player_stats.h"
#include "persistence/weapon_inventory.h"
#include "weapons/weapon_factory.h"

namespace app {

nlohmann::json PlayerStatsTrace() {
    using TarnSavedData::Player::PlayerStats;
    using namespace TarnSavedData::WeaponInventory;
    const int weapon = Weapons::GetWeaponThatIsUsing();
    const bool armed = weapon >= 0 && weapon < WeaponFactory::instance().weaponCount();
    return {{"lives", PlayerStats::GetTotalLives()},
            {"health", PlayerStats::GetHealth()},
            {"weaponInUse", weapon},
            {"bullets", armed ? nlohmann::json(Bullets::GetBulletsOfGun(weapon)) : nlohmann::json()}};
}

} // namespace app
