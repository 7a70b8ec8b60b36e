#pragma once

#include <string_view>

namespace TarnSavedData {

/// The shortest time each level was won in, in the secure store.
class LevelTimes {
public:
    /// Keeps `seconds` when the level has no best time yet or this one is shorter. A scene that
    /// is no level (empty identification) keeps nothing.
    static void RecordWinningTime(std::string_view levelIdentification, float seconds);
    /// 0 when the level was never won.
    static float GetBestTime(std::string_view levelIdentification);
    /// The sum of the best times of every level of the world.
    static float GetTotalBestTimeOfWorld(int worldNumber);
};

} // namespace TarnSavedData
