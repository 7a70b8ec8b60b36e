/*
 * Keeps two kinds of score apart: those of the current level in the scoresInLevel map, and the
 * best ones in the secure store, keyed by level and score number. Nothing here carries a score
 * from one to the other; the caller passes the value to SetBestScoreOfLevel itself.
 */
#include "persistence/level_score.h"

#include <string>

#include "persistence/saved_levels.h"
#include "secure_store/tarn_secure_data.h"

namespace TarnSavedData::Scores {

namespace {

std::string bestScoreKey(int scoreNumber, std::string_view levelIdentification) {
    return "BestScoreOfLevel-" + std::string(levelIdentification) + "-" + std::to_string(scoreNumber);
}

} // namespace

void Score::SetScoreOfLevel(int ScoreNumber, float newValue) { scoresInLevel[ScoreNumber] = newValue; }

float Score::GetScoreOfLevel(int ScoreNumber) {
    // A lookup with find leaves the map unchanged, where operator[] would add an entry for each
    // score number asked about.
    const auto found = scoresInLevel.find(ScoreNumber);
    return found == scoresInLevel.end() ? 0.0f : found->second;
}

void Score::SetBestScoreOfLevel(int ScoreNumber, std::string_view levelIdentification, float newValue) {
    if (levelIdentification.empty()) return;
    TarnSecureData::SetFloat(bestScoreKey(ScoreNumber, levelIdentification), newValue);
}

float Score::GetBestScoreOfLevel(int ScoreNumber, std::string_view levelIdentification) {
    if (levelIdentification.empty()) return 0.0f;
    return TarnSecureData::GetFloat(bestScoreKey(ScoreNumber, levelIdentification), 0.0f);
}

bool Score::HasBestScoreOfLevel(int ScoreNumber, std::string_view levelIdentification) {
    return !levelIdentification.empty() && TarnSecureData::HasKey(bestScoreKey(ScoreNumber, levelIdentification));
}

// Adds up the stored bests, leaving out list position 0: with a level count of 4, levels 1, 2 and
// 3 are summed. A level without a best score adds 0, and a count of 0 or 1 gives a total of 0.
float Score::GetTotalBestScoreOfWorld(int worldNumber, int ScoreNumber) {
    float total = 0.0f;
    const int levelCount = Levels::GetNumberOfLevelsOfWorld(worldNumber);
    for (int level = 1; level < levelCount; ++level)
        total += GetBestScoreOfLevel(ScoreNumber, Levels::ConvertToLevelIdentification(worldNumber, level));
    return total;
}

} // namespace TarnSavedData::Scores
