#include "scores/score_types_manager.h"

#include "platform/assets/data_asset.h"

const ScoreTypesManager& ScoreTypesManager::instance() {
    if (!reference) reference = platform::DataAsset<ScoreTypesManager>("Data/ScoreTypesManager").Get();
    return *reference;
}
