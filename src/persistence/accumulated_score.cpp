#include "persistence/accumulated_score.h"

#include <string>

#include "catalogues/score_types_manager.h"
#include "platform/core/log.h"
#include "secure_store/tarn_secure_data.h"

namespace TarnSavedData::Scores {

namespace {

std::string accumulatedKey(int scoreNumber) { return "Accumulated-" + std::to_string(scoreNumber); }

float defaultOf(int scoreNumber) {
    const auto& types = ScoreTypesManager::instance().ScoresData;
    // The test for negative numbers has to come before the cast, because -1 as size_t would be a
    // huge number.
    if (scoreNumber >= 0 && static_cast<size_t>(scoreNumber) < types.size()) return types[static_cast<size_t>(scoreNumber)].defaultValue;
    platform::Log::Error("Accumulated score: there is no score type " + std::to_string(scoreNumber) + " in the score types catalogue (" +
                         std::to_string(types.size()) + " types)");
    return 0.0f;
}

} // namespace

// The default is worked out even when a total is stored, so an unknown score number logs an error
// on each read; SetAccumulated makes no such check.
float Accumulated::GetAccumulated(int ScoreNumber) { return TarnSecureData::GetFloat(accumulatedKey(ScoreNumber), defaultOf(ScoreNumber)); }

void Accumulated::SetAccumulated(int ScoreNumber, float newValue) { TarnSecureData::SetFloat(accumulatedKey(ScoreNumber), newValue); }

} // namespace TarnSavedData::Scores
