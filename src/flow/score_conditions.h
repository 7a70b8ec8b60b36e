#pragma once

#include <vector>

#include "platform/core/reflection.h"

/// Score targets a level is won by: parallel lists, entry i holding when the value of kind
/// `dataTypeSeleced[i]` (0 accumulated total, 1 this level's score, 2 this level's best) of
/// score type `indexOfScoreselected[i]` is at least `minimumScore[i]`.
struct ScoreConditions {
    std::vector<int> dataTypeSeleced;
    std::vector<int> indexOfScoreselected;
    std::vector<int> minimumScore;

    /// How many conditions hold; an entry missing from a shorter list never holds.
    int CountHolding() const;
    /// Every condition holds (true for none).
    bool AllHold() const { return CountHolding() == static_cast<int>(dataTypeSeleced.size()); }

    template <class T>
    static void ReflectInto(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, dataTypeSeleced);
        PLATFORM_FIELD(r, indexOfScoreselected);
        PLATFORM_FIELD(r, minimumScore);
    }
};
