#include "persistence/player_stats.h"

#include "persistence/tarn_secure_data.h"

namespace TarnSavedData::Player {

namespace {

constexpr const char* livesKey = "TotalLives";
constexpr const char* healthKey = "Health";

} // namespace

int PlayerStats::GetTotalLives() { return TarnSecureData::GetInt(livesKey, _defaultTotalLives); }

void PlayerStats::SetTotalLives(int newValueOfLives) { TarnSecureData::SetInt(livesKey, newValueOfLives); }

float PlayerStats::GetHealth() { return TarnSecureData::GetFloat(healthKey, _defaultHealth); }

void PlayerStats::SetHealth(float newHealth, bool ignoreImmunityTime) {
    if (newHealth > 0.0f || !_immunityTimeActivated || ignoreImmunityTime) TarnSecureData::SetFloat(healthKey, newHealth);
}

} // namespace TarnSavedData::Player
