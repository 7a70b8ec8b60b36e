#include "app/scores_trace.h"

#include <vector>

#include "app/json_line_writer.h"
#include "catalogues/score_types_manager.h"
#include "persistence/level_score.h"

namespace app {

void ScoresTrace(JsonLineWriter& out) {
    const auto& types = ScoreTypesManager::instance().ScoresData;
    const auto nameOf = [&](int type) -> const std::string& { return types[static_cast<size_t>(type)].scoreName; };
    // By name; of types sharing a name, the last one's score is shown.
    const std::vector<int> byName = NumbersByName(static_cast<int>(types.size()), nameOf);
    out.BeginObject();
    for (size_t i = 0; i < byName.size(); ++i) {
        if (i + 1 < byName.size() && nameOf(byName[i + 1]) == nameOf(byName[i])) continue;
        out.Key(nameOf(byName[i]));
        out.Number(TarnSavedData::Scores::Score::GetScoreOfLevel(byName[i]));
    }
    out.EndObject();
}

} // namespace app
