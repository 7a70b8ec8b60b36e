#include "app/player_stats_trace.h"

#include "app/json_line_writer.h"
#include "catalogues/weapon_factory.h"
#include "core/player.h"
#include "core/players_manager.h"
#include "persistence/player_stats.h"
#include "persistence/weapon_inventory.h"

namespace app {

namespace {

/// The roster name of the character playing, its number when the roster lacks it, or null
/// when no player is published.
void WriteActiveCharacter(JsonLineWriter& out) {
    const platform::GameObject* player = Player::instance();
    const Player* hub = player ? player->GetComponent<Player>() : nullptr;
    if (!hub) return out.Null();
    const std::vector<std::string>& names = PlayersManager::instance().playerNames;
    const int character = hub->playerIdentification;
    if (character < 0 || character >= static_cast<int>(names.size())) return out.Int(character);
    out.String(names[static_cast<size_t>(character)]);
}

} // namespace

void PlayerStatsTrace(JsonLineWriter& out) {
    using TarnSavedData::Player::PlayerStats;
    using namespace TarnSavedData::WeaponInventory;
    static const PreparedKey bullets("bullets"), character("character"), health("health"), lives("lives"), weaponInUse("weaponInUse");
    const int weapon = Weapons::GetWeaponThatIsUsing();
    out.BeginObject();
    out.Key(bullets);
    if (weapon >= 0 && weapon < WeaponFactory::instance().weaponCount()) {
        out.Int(Bullets::GetBulletsOfGun(weapon));
    } else {
        out.Null();
    }
    out.Key(character);
    WriteActiveCharacter(out);
    out.Key(health);
    out.Number(PlayerStats::GetHealth());
    out.Key(lives);
    out.Int(PlayerStats::GetTotalLives());
    out.Key(weaponInUse);
    out.Int(weapon);
    out.EndObject();
}

} // namespace app
