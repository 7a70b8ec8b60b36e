/*
 * Counts the score targets that hold, reading the current score values at each call.
 */
#include "flow/score_conditions.h"

#include <algorithm>

#include "persistence/accumulated_score.h"
#include "persistence/level_score.h"
#include "persistence/saved_levels.h"

namespace {

enum class ScoreKind { Accumulated = 0, ThisLevel = 1, BestOfThisLevel = 2 };

bool Holds(int kind, int scoreType, int minimum) {
    using TarnSavedData::Scores::Score;
    switch (static_cast<ScoreKind>(kind)) {
    case ScoreKind::Accumulated: return TarnSavedData::Scores::Accumulated::GetAccumulated(scoreType) >= minimum;
    case ScoreKind::ThisLevel: return Score::GetScoreOfLevel(scoreType) >= minimum;
    case ScoreKind::BestOfThisLevel:
        return Score::GetBestScoreOfLevel(scoreType, TarnSavedData::Levels::GetLevelIdentificationOfCurrentScene()) >= minimum;
    }
    // Reached by a kind outside 0 to 2, which therefore never holds.
    return false;
}

} // namespace

int ScoreConditions::CountHolding() const {
    // Indexes missing from any list are not tested. Sizes 3, 3 and 2 give 2, so AllHold, which
    // compares the count with the 3 entries of dataTypeSeleced, stays false.
    const size_t complete = std::min({dataTypeSeleced.size(), indexOfScoreselected.size(), minimumScore.size()});
    int holding = 0;
    for (size_t i = 0; i < complete; ++i)
        if (Holds(dataTypeSeleced[i], indexOfScoreselected[i], minimumScore[i])) ++holding;
    return holding;
}
