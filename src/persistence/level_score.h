#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/core/game_state.h"

namespace TarnSavedData::Scores {

/// The score of the level being played (memory only) and the best score per level (secure).
class Score {
public:
    /// Score number to the score gathered so far in the current level; never persisted.
    static inline platform::GameWide<std::unordered_map<int, float>> scoresInLevel;

    static void SetScoreOfLevel(int ScoreNumber, float newValue);
    /// The score gathered in this level; 0 when none.
    static float GetScoreOfLevel(int ScoreNumber);
    /// Stores whatever it is given; keeping only rising bests is the callers' rule. A scene
    /// that is no level (empty identification) has no best score: nothing is stored.
    static void SetBestScoreOfLevel(int ScoreNumber, std::string_view levelIdentification, float newValue);
    /// 0 when none is stored, and for an empty identification.
    static float GetBestScoreOfLevel(int ScoreNumber, std::string_view levelIdentification);
    /// A best score is stored (a stored 0 included); false for an empty identification.
    static bool HasBestScoreOfLevel(int ScoreNumber, std::string_view levelIdentification);
    /// The sum of the best scores of every level of the world.
    static float GetTotalBestScoreOfWorld(int worldNumber, int ScoreNumber);
};

} // namespace TarnSavedData::Scores
