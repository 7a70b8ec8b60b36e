#include "app/player_stats_trace.h"

#include "catalogues/weapon_factory.h"
#include "core/player.h"
#include "core/players_manager.h"
#include "persistence/player_stats.h"
#include "persistence/weapon_inventory.h"

namespace app {

namespace {

/// The roster name of the character playing, or null when no player is published.
nlohmann::json ActiveCharacter() {
    const platform::GameObject* player = Player::instance();
    const Player* hub = player ? player->GetComponent<Player>() : nullptr;
    if (!hub) return nullptr;
    const std::vector<std::string>& names = PlayersManager::instance().playerNames;
    const int character = hub->playerIdentification;
    if (character < 0 || character >= static_cast<int>(names.size())) return character;
    return names[static_cast<size_t>(character)];
}

} // namespace

nlohmann::json PlayerStatsTrace() {
    using TarnSavedData::Player::PlayerStats;
    using namespace TarnSavedData::WeaponInventory;
    const int weapon = Weapons::GetWeaponThatIsUsing();
    const bool armed = weapon >= 0 && weapon < WeaponFactory::instance().weaponCount();
    return {{"character", ActiveCharacter()},
            {"lives", PlayerStats::GetTotalLives()},
            {"health", PlayerStats::GetHealth()},
            {"weaponInUse", weapon},
            {"bullets", armed ? nlohmann::json(Bullets::GetBulletsOfGun(weapon)) : nlohmann::json()}};
}

} // namespace app
