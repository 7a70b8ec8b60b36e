#include "app/scores_trace.h"

#include "catalogues/score_types_manager.h"
#include "persistence/level_score.h"

namespace app {

nlohmann::json ScoresTrace() {
    nlohmann::json scores = nlohmann::json::object();
    const auto& types = ScoreTypesManager::instance().ScoresData;
    for (size_t i = 0; i < types.size(); ++i) scores[types[i].scoreName] = TarnSavedData::Scores::Score::GetScoreOfLevel(static_cast<int>(i));
    return scores;
}

} // namespace app
