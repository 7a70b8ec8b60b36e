/*
 * Records winning times per level in the secure store. RecordWinningTime compares before it
 * writes, so callers can pass every win without checking first.
 */
#include "persistence/level_times.h"

#include <string>

#include "persistence/saved_levels.h"
#include "secure_store/tarn_secure_data.h"

namespace TarnSavedData {

namespace {

std::string bestTimeKey(std::string_view levelIdentification) { return "BestTimeOfLevel-" + std::string(levelIdentification); }

} // namespace

void LevelTimes::RecordWinningTime(std::string_view levelIdentification, float seconds) {
    if (levelIdentification.empty()) return;
    const std::string key = bestTimeKey(levelIdentification);
    // HasKey is asked first because a level without an entry has no time to compare with. With 42
    // stored, 42 and 50 are dropped and 40 is written.
    if (TarnSecureData::HasKey(key) && TarnSecureData::GetFloat(key) <= seconds) return;
    TarnSecureData::SetFloat(key, seconds);
}

float LevelTimes::GetBestTime(std::string_view levelIdentification) {
    if (levelIdentification.empty()) return 0.0f;
    return TarnSecureData::GetFloat(bestTimeKey(levelIdentification), 0.0f);
}

float LevelTimes::GetTotalBestTimeOfWorld(int worldNumber) {
    float total = 0.0f;
    // List position 0 is skipped. A level not yet won adds 0, so the total may cover only part of
    // the world.
    for (int level = 1; level < Levels::GetNumberOfLevelsOfWorld(worldNumber); ++level)
        total += GetBestTime(Levels::ConvertToLevelIdentification(worldNumber, level));
    return total;
}

} // namespace TarnSavedData
