#include "scores/show_total_score_of_world.h"

#include "core/sibling_component.h"
#include "flow/win_with_score.h"
#include "persistence/level_score.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/ui/language.h"

void ShowTotalScoreOfWorld::Reflect(platform::Reflection<ShowTotalScoreOfWorld>& r) {
    PLATFORM_FIELD(r, indexOfScoreselected);
    PLATFORM_FIELD(r, format);
    PLATFORM_FIELD(r, worldToShowTotalScore);
    ScoreUnlockers::ReflectInto(r);
}

void ShowTotalScoreOfWorld::Awake() { thisText = RequireSibling<platform::Text>(*this, "Text", "it shows no total"); }

void ShowTotalScoreOfWorld::OnEnable() { Refresh(); }

void ShowTotalScoreOfWorld::Update() {
    if (refreshScores) Refresh();
}

void ShowTotalScoreOfWorld::LateUpdate() {
    if (!refreshScores) return;
    // Lowered after the Update pass rather than in Refresh, so one world display does not clear it
    // before another has looked.
    refreshScores = false;
    WinWithScore::verificateIfWin = true;
}

void ShowTotalScoreOfWorld::Refresh() {
    const float total = TarnSavedData::Scores::Score::GetTotalBestScoreOfWorld(worldToShowTotalScore, indexOfScoreselected);
    if (platform::Text* text = thisText.get()) text->SetText(platform::FormatNumber(total, platform::Language::Translate(format)));
    Unlock(total, gameObject().name, false);
}
