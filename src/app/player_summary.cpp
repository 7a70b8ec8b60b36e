#include "app/player_summary.h"

#include "core/player.h"
#include "core/player_states.h"
#include "persistence/player_stats.h"
#include "platform/core/number_text.h"

namespace app {

std::string LevelEnd() {
    using TarnEnumerations::PlayerStatesEnum;
    if (!Player::instance()) return {};
    if (PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel)) return "won";
    return PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel) ? "lost" : "";
}

std::string PlayerSummary() {
    if (!Player::instance()) return {};
    using TarnSavedData::Player::PlayerStats;
    const std::string end = LevelEnd();
    const std::string outcome = end.empty() ? "the level is still in play" : "the level is " + end;
    const int lives = PlayerStats::GetTotalLives();
    return outcome + "; the player has " + std::to_string(lives) + (lives == 1 ? " life and " : " lives and ") +
           platform::ToText(PlayerStats::GetHealth()) + " health";
}

} // namespace app
