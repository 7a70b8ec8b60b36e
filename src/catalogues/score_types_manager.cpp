#include "catalogues/score_types_manager.h"

#include "platform/assets/catalogue_definitions.h"
#include "platform/core/registry.h"

template class platform::Catalogue<ScoreTypesManager>;

void ScoresData::Reflect(platform::Reflection<ScoresData>& r) {
    PLATFORM_FIELD(r, scoreName);
    PLATFORM_FIELD(r, accumulative);
    PLATFORM_FIELD(r, accumulateOnlyIfWin);
    PLATFORM_FIELD(r, saveBestByLevel);
    PLATFORM_FIELD(r, saveBestOnlyIfWin);
    PLATFORM_FIELD(r, defaultValue);
}

void ScoreTypesManager::Reflect(platform::Reflection<ScoreTypesManager>& r) {
    PLATFORM_FIELD(r, ScoresData);
}
