#include "levels/show_number_of_levels_cleared.h"

#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"

using TarnSavedData::Levels;

void ShowNumberOfLevelsCleared::Reflect(platform::Reflection<ShowNumberOfLevelsCleared>& r) {
    PLATFORM_FIELD(r, showTotalOfLevelsCleared);
    PLATFORM_FIELD(r, worldNumber);
    PLATFORM_FIELD(r, textFormat);
}

void ShowNumberOfLevelsCleared::OnEnable() {
    thisText = gameObject().GetComponent<platform::Text>();
    RefreshText();
}

void ShowNumberOfLevelsCleared::RefreshText() {
    const int cleared = showTotalOfLevelsCleared ? Levels::GetTotalOfLevelsCleared() : Levels::GetNumberOfLevelsClearedOfWorld(worldNumber.Index);
    if (platform::Text* text = thisText.get()) text->SetText(platform::FormatNumber(cleared, textFormat));
}
