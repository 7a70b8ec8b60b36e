#include "app/player_stats_trace.h"

#include "persistence/player_stats.h"

namespace app {

nlohmann::json PlayerStatsTrace() {
    using TarnSavedData::Player::PlayerStats;
    return {{"lives", PlayerStats::GetTotalLives()}, {"health", PlayerStats::GetHealth()}};
}

} // namespace app
