#include "flow/totals_text.h"

#include <cstdint>

#include "catalogues/score_types_manager.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"

namespace totals_text {

std::string MinutesAndSeconds(float seconds) {
    // The cast drops the fraction: 125.9 becomes 125, and 125 / 60 = 2 with 125 % 60 = 5 gives
    // "02:05".
    const auto whole = static_cast<int64_t>(seconds);
    return platform::FormatComposite("{0:00}:{1:00}", {whole / 60, whole % 60});
}

void DropUnknownScoreTypes(std::vector<int>& scoreTypes, const std::string& owner) {
    const auto typeCount = static_cast<int>(ScoreTypesManager::instance().ScoresData.size());
    // The numbers that stay keep their order.
    std::erase_if(scoreTypes, [&](int type) {
        if (type >= 0 && type < typeCount) return false;
        platform::Log::Error(owner + ": the score type " + platform::ToText(static_cast<int64_t>(type)) + " is not in the score catalogue; it is not shown");
        return true;
    });
}

} // namespace totals_text
