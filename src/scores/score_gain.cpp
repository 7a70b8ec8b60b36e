#include "scores/score_gain.h"

#include <algorithm>
#include <string>

#include "catalogues/score_types_manager.h"
#include "persistence/accumulated_score.h"
#include "persistence/level_score.h"
#include "persistence/saved_levels.h"
#include "platform/core/log.h"
#include "powers/player_powers.h"
#include "scores/show_score.h"

using TarnSavedData::Scores::Accumulated;
using TarnSavedData::Scores::Score;

namespace scores {

bool IsDuplicable(int scoreType) {
    const PlayerPowers* powers = PlayerPowers::Current();
    if (!powers) return false;
    const auto& listed = powers->ScoresToDuplicate;
    return std::find(listed.begin(), listed.end(), scoreType) != listed.end();
}

int GainScore(int scoreType, float value, bool isDuplicable) {
    const auto& types = ScoreTypesManager::instance().ScoresData;
    // The number indexes the catalogue directly, so it is checked first. A bad one stores nothing
    // and returns the neutral multiplier 1.
    if (scoreType < 0 || scoreType >= static_cast<int>(types.size())) {
        platform::Log::Error("Score type " + std::to_string(scoreType) + " is not in Data/ScoreTypesManager: no score is gained");
        return 1;
    }
    const int multiplier = PlayerPowers::ScoreDuplicatorActivated && isDuplicable ? 2 : 1;
    const float gained = value * static_cast<float>(multiplier);
    const ScoresData& type = types[static_cast<size_t>(scoreType)];
    const float levelScore = Score::GetScoreOfLevel(scoreType) + gained;
    Score::SetScoreOfLevel(scoreType, levelScore);
    // The total grows by this gain, not by the level score: with the duplicator on, a value of 5
    // takes a level score of 20 to 30 and a total of 100 to 110.
    if (type.accumulative && !type.accumulateOnlyIfWin) Accumulated::SetAccumulated(scoreType, Accumulated::GetAccumulated(scoreType) + gained);
    if (type.saveBestByLevel && !type.saveBestOnlyIfWin) {
        const std::string level = TarnSavedData::Levels::GetLevelIdentificationOfCurrentScene();
        if (levelScore > Score::GetBestScoreOfLevel(scoreType, level)) Score::SetBestScoreOfLevel(scoreType, level, levelScore);
    }
    ShowScore::refreshScores = true;
    return multiplier;
}

} // namespace scores
