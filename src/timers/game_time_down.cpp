#include "timers/game_time_down.h"

#include <algorithm>

#include "core/player.h"
#include "core/player_states.h"
#include "life/player_life_manager.h"
#include "persistence/player_stats.h"
#include "platform/core/registry.h"

using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Player::PlayerStats;

void GameTimeDown::Reflect(platform::Reflection<GameTimeDown>& r) {
    ReflectInto(r);
    PLATFORM_FIELD(r, reduceAllHealth);
    PLATFORM_FIELD(r, healthPointsToReduce);
}

void GameTimeDown::Awake() { originalTime = timeOfCounter; }

bool GameTimeDown::Runs() const {
    return !PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel) && !PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel);
}

// Stops at exactly 0, so a long frame shows no negative time: 0.01 s left less 0.02 s gives 0.
void GameTimeDown::Advance(float seconds) { timeOfCounter = std::max(0.0f, timeOfCounter - seconds); }

// The clock stays unfinished while a hit is refused, so the hit comes once the immunity ends.
void GameTimeDown::ReactToTime() {
    if (finishTime || timeOfCounter > 0.0f) return;
    if (!HurtThePlayer()) return;
    finishTime = true;
    if (PlayerLifeManager* life = Player::playerLifeManager.get()) life->RefreshLife();
}

bool GameTimeDown::HurtThePlayer() const {
    const float health = reduceAllHealth ? -1.0f : PlayerStats::GetHealth() - healthPointsToReduce;
    PlayerStats::SetHealth(health, reduceAllHealth);
    // Reads the health back to learn whether the hit was taken. With health 3 and 1 to take, it
    // asks for 2; still reading 3 means refusal, and the next running frame tries again.
    return PlayerStats::GetHealth() == health;
}
