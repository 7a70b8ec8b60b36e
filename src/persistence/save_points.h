#pragma once

namespace TarnSavedData {

/// The save point reached in the level that is open (the active scene), and the level timer's
/// value at that moment, as plain entries.
class SavePoints {
public:
    static void SetSavePoint(int savePointNumber);
    /// The save point reached in this level; 0 when none.
    static int GetSavePointNumber();
    static bool ExistSavePoint();
    static void DeleteSavePoint();
    /// One value shared by every level.
    static void SetCurrentTimeOfSavePoint(float currentTime);
    static float GetLastTimeOfSavePoint();
};

} // namespace TarnSavedData
