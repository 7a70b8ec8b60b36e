#include "levels/show_number_of_levels_cleared.h"

#include <algorithm>

#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/ui/language.h"

using TarnSavedData::Levels;

void ShowNumberOfLevelsCleared::Reflect(platform::Reflection<ShowNumberOfLevelsCleared>& r) {
    PLATFORM_FIELD(r, showTotalOfLevelsCleared);
    PLATFORM_FIELD(r, worldNumber);
    PLATFORM_FIELD(r, textFormat);
    PLATFORM_FIELD(r, textFormatWithTotal);
}

void ShowNumberOfLevelsCleared::OnEnable() {
    thisText = gameObject().GetComponent<platform::Text>();
    RefreshText();
}

void ShowNumberOfLevelsCleared::RefreshText() {
    platform::Text* text = thisText.get();
    if (!text) return;
    const int cleared = showTotalOfLevelsCleared ? Levels::GetTotalOfLevelsCleared() : Levels::GetNumberOfLevelsClearedOfWorld(worldNumber.Index);
    if (textFormatWithTotal.empty()) {
        text->SetText(platform::FormatNumber(cleared, platform::Language::Translate(textFormat)));
        return;
    }
    const int counted = showTotalOfLevelsCleared ? Levels::GetNumberOfLevels() : std::max(Levels::GetNumberOfLevelsOfWorld(worldNumber.Index) - 1, 0);
    text->SetText(platform::FormatComposite(platform::Language::Translate(textFormatWithTotal), {static_cast<int64_t>(cleared), static_cast<int64_t>(counted)}));
}
