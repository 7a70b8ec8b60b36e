#include "flow/game_totals_view.h"

#include <cstdint>

#include "flow/totals_text.h"
#include "persistence/level_score.h"
#include "persistence/level_times.h"
#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "scores/score_types_manager.h"

using TarnSavedData::Levels;

void GameTotalsView::Reflect(platform::Reflection<GameTotalsView>& r) {
    PLATFORM_FIELD(r, details);
    PLATFORM_FIELD(r, scoresShown);
}

void GameTotalsView::OnEnable() {
    totals_text::DropUnknownScoreTypes(scoresShown, "GameTotalsView on '" + gameObject().name + "'");
    if (details) details->SetText(TotalsText());
}

std::string GameTotalsView::TotalsText() const {
    using TarnSavedData::Scores::Score;
    const auto count = [](int number) { return platform::ToText(static_cast<int64_t>(number)); };
    std::string text = "Levels cleared " + count(Levels::GetTotalOfLevelsCleared()) + " of " + count(Levels::GetNumberOfLevels()) + "\n";
    const auto& types = ScoreTypesManager::instance().ScoresData;
    for (int type : scoresShown) {
        float total = 0.0f;
        for (int world = 1; world < Levels::GetNumberOfWorlds(); ++world) total += Score::GetTotalBestScoreOfWorld(world, type);
        text += types[type].scoreName + " " + platform::ToText(total) + "\n";
    }
    return text + "Time " + totals_text::MinutesAndSeconds(TarnSavedData::LevelTimes::GetTotalOfBestTimes());
}
