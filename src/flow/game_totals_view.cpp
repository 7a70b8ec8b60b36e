#include "flow/game_totals_view.h"

#include <cstdint>

#include "catalogues/score_types_manager.h"
#include "flow/totals_text.h"
#include "levels/story_worlds.h"
#include "persistence/level_score.h"
#include "persistence/level_times.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/ui/language.h"

void GameTotalsView::Reflect(platform::Reflection<GameTotalsView>& r) {
    PLATFORM_FIELD(r, details);
    PLATFORM_FIELD(r, scoresShown);
    PLATFORM_FIELD(r, lastWorldOfTheStory);
}

void GameTotalsView::OnEnable() {
    // Must come first: TotalsText indexes the catalogue with these numbers and does not check
    // their range.
    totals_text::DropUnknownScoreTypes(scoresShown, "GameTotalsView on '" + gameObject().name + "'");
    if (details) details->SetText(TotalsText());
}

std::string GameTotalsView::TotalsText() const {
    using TarnSavedData::Scores::Score;
    const StoryWorlds story{lastWorldOfTheStory};
    std::string text = platform::Language::Format("Levels cleared {0} of {1}", {static_cast<int64_t>(story.NumberOfLevelsCleared()), static_cast<int64_t>(story.NumberOfLevels())}) +
                       "\n";
    const auto& types = ScoreTypesManager::instance().ScoresData;
    for (int type : scoresShown) {
        float total = 0.0f;
        for (int world = 1; world <= story.LastWorldNumber(); ++world) total += Score::GetTotalBestScoreOfWorld(world, type);
        text += platform::Language::Translate(types[type].scoreName) + " " + platform::ToText(total) + "\n";
    }
    float seconds = 0.0f;
    for (int world = 1; world <= story.LastWorldNumber(); ++world) seconds += TarnSavedData::LevelTimes::GetTotalBestTimeOfWorld(world);
    return text + platform::Language::Format("Time {0}", {totals_text::MinutesAndSeconds(seconds)});
}
