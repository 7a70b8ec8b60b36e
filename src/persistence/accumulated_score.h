#pragma once

namespace TarnSavedData::Scores {

/// The accumulated total of each score type (the currency), in the secure store.
class Accumulated {
public:
    /// The stored total; the score type's `defaultValue` while none is stored. A score number
    /// outside the catalogue is reported and reads with a default of 0.
    static float GetAccumulated(int ScoreNumber);
    static void SetAccumulated(int ScoreNumber, float newValue);
};

} // namespace TarnSavedData::Scores
