#include "scores/show_score.h"

#include "core/sibling_component.h"
#include "flow/win_with_score.h"
#include "persistence/accumulated_score.h"
#include "persistence/level_score.h"
#include "persistence/saved_levels.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/ui/language.h"
#include "scores/show_total_score_of_world.h"

using TarnSavedData::Scores::Score;

void ShowScore::Reflect(platform::Reflection<ShowScore>& r) {
    PLATFORM_FIELD(r, dontShowText);
    PLATFORM_FIELD(r, whatToShowSelected);
    PLATFORM_FIELD(r, indexOfScoreselected);
    PLATFORM_FIELD(r, format);
    PLATFORM_FIELD(r, showScoreOfThisLevel);
    PLATFORM_FIELD(r, levelToShowScore);
    ScoreUnlockers::ReflectInto(r);
}

void ShowScore::Awake() {
    if (!dontShowText) thisText = RequireSibling<platform::Text>(*this, "Text", "it shows no score");
}

// Draws without looking at the flag, since a change made while the display was disabled may
// already have been drawn and cleared by others.
void ShowScore::OnEnable() { Refresh(); }

void ShowScore::Update() {
    // The flag stays up here, because lowering it would hide the change from displays that update
    // later.
    if (refreshScores) Refresh();
}

// Every display's Update has drawn the change by now.
void ShowScore::LateUpdate() {
    // The first display to get here lowers the flag; the others return at once.
    if (!refreshScores) return;
    refreshScores = false;
    WinWithScore::verificateIfWin = true;
}

float ShowScore::Value() const {
    switch (static_cast<WhatToShow>(whatToShowSelected)) {
        case WhatToShow::AccumulatedTotal: return TarnSavedData::Scores::Accumulated::GetAccumulated(indexOfScoreselected);
        case WhatToShow::ScoreOfThisLevel: return Score::GetScoreOfLevel(indexOfScoreselected);
        case WhatToShow::BestScoreOfALevel: {
            using TarnSavedData::Levels;
            const std::string level = showScoreOfThisLevel ? Levels::GetLevelIdentificationOfCurrentScene()
                                                           : Levels::GetLevelIdentificationOfNumberOfList(levelToShowScore);
            return Score::GetBestScoreOfLevel(indexOfScoreselected, level);
        }
    }
    // Reached when whatToShowSelected matches no enumerator; the display then shows zero.
    return 0.0f;
}

void ShowScore::Refresh() {
    const float value = Value();
    if (platform::Text* text = thisText.get(); text && !dontShowText) text->SetText(platform::FormatNumber(value, platform::Language::Translate(format)));
    Unlock(value, gameObject().name, whatToShowSelected == static_cast<int>(WhatToShow::ScoreOfThisLevel));
    ShowTotalScoreOfWorld::refreshScores = true;
}
