/*
 * Keeps the player's lives and health in the secure store and runs the immunity period. SetHealth
 * consults the shared _immunityTimeActivated flag, and AdvanceImmunityTime clears it when the time
 * is up. The caller owns the timer and has to call once per frame, as MountLifeManager does.
 */
#include "persistence/player_stats.h"

#include "core/player_states.h"
#include "platform/core/time.h"
#include "secure_store/tarn_secure_data.h"

namespace TarnSavedData::Player {

namespace {

constexpr const char* livesKey = "TotalLives";
constexpr const char* healthKey = "Health";

} // namespace

int PlayerStats::GetTotalLives() { return TarnSecureData::GetInt(livesKey, _defaultTotalLives); }

void PlayerStats::SetTotalLives(int newValueOfLives) { TarnSecureData::SetInt(livesKey, newValueOfLives); }

float PlayerStats::GetHealth() { return TarnSecureData::GetFloat(healthKey, _defaultHealth); }

void PlayerStats::SetHealth(float newHealth, bool ignoreImmunityTime) {
    // A value above 0 is stored even during immunity; the flag holds back only 0 and below, unless
    // ignoreImmunityTime is set.
    if (newHealth > 0.0f || !_immunityTimeActivated || ignoreImmunityTime) TarnSecureData::SetFloat(healthKey, newHealth);
}

void PlayerStats::AdvanceImmunityTime(float& timer, float immunityTime) {
    using TarnEnumerations::PlayerStatesEnum;
    if (!_immunityTimeActivated) return;
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsInImmunityTime, true);
    timer += platform::Time::deltaTime();
    // With an immunityTime of 1 and frames of 0.4, the timer reads 0.4, 0.8 and 1.2, so immunity
    // ends on the third frame. The reset lets the next period start from 0.
    if (timer >= immunityTime) {
        _immunityTimeActivated = false;
        timer = 0.0f;
        PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsInImmunityTime, false);
    }
}

} // namespace TarnSavedData::Player
