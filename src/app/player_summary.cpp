/*
 * Puts the level's outcome and the stored lives and health into one sentence for the end of a run,
 * after making sure that a player exists.
 */
#include "app/player_summary.h"

#include "core/player.h"
#include "core/player_states.h"
#include "persistence/player_stats.h"
#include "platform/core/number_text.h"

namespace app {

std::string PlayerSummary() {
    if (!Player::instance()) return {};
    using TarnEnumerations::PlayerStatesEnum;
    using TarnSavedData::Player::PlayerStats;
    const bool won = PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel);
    const bool lost = PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel);
    // Won is tested first, so it is what gets reported if both states are raised.
    const char* outcome = won ? "the level is won" : lost ? "the level is lost" : "the level is still in play";
    const int lives = PlayerStats::GetTotalLives();
    // One life is singular; 0 and 2 both read as lives.
    return std::string(outcome) + "; the player has " + std::to_string(lives) + (lives == 1 ? " life and " : " lives and ") +
           platform::ToText(PlayerStats::GetHealth()) + " health";
}

} // namespace app
