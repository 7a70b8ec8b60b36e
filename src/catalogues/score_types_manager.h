#pragma once

#include <string>
#include <vector>

#include "platform/assets/catalogue.h"
#include "platform/core/reflection.h"

/// One score type: how its accumulated total and its best scores are kept.
struct ScoresData {
    /// Name shown to designers.
    std::string scoreName;
    /// The type has a persistent accumulated total (the currency the shop spends).
    bool accumulative = false;
    /// The level's score joins the total only when the level is won; otherwise at each gain.
    bool accumulateOnlyIfWin = false;
    /// A best score is kept per level.
    bool saveBestByLevel = false;
    /// The best score is updated only when the level is won; otherwise after each gain.
    bool saveBestOnlyIfWin = false;
    /// The accumulated total before anything is stored.
    float defaultValue = 0.0f;

    ScoresData() = default;
    ScoresData(std::string scoreName, bool accumulative, bool accumulateOnlyIfWin, bool saveBest, bool saveBestOnlyIfWin, float defaultValue)
        : scoreName(std::move(scoreName)), accumulative(accumulative), accumulateOnlyIfWin(accumulateOnlyIfWin), saveBestByLevel(saveBest),
          saveBestOnlyIfWin(saveBestOnlyIfWin), defaultValue(defaultValue) {}

    static void Reflect(platform::Reflection<ScoresData>& r);
};

/// The score type catalogue, "Data/ScoreTypesManager"; a score type's number is its position
/// (no types when the file is bad).
class ScoreTypesManager : public platform::Catalogue<ScoreTypesManager> {
public:
    static constexpr const char* assetName = "Data/ScoreTypesManager";

    std::vector<::ScoresData> ScoresData;

    static void Reflect(platform::Reflection<ScoreTypesManager>& r);
};

extern template class platform::Catalogue<ScoreTypesManager>;
