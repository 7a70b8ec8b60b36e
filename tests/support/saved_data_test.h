#pragma once

#include <string>

#include "support/engine_test.h"
#include "support/scratch_data_folder.h"

namespace testing_support {

/// A fresh engine over an empty store in memory, the secure store on a fixed device, game state
/// as a new game starts it (no catalogue loaded yet), and a data folder of the test's own that
/// starts empty (so the secure store has its default settings).
class SavedDataTest : public EngineTest {
protected:
    SavedDataTest();
    ~SavedDataTest() override;

    /// Writes a data file (e.g. "Data/LevelsManager.json") into this test's data folder.
    void WriteData(const std::string& relative, const std::string& text) const;
    /// Puts all game state back (every loaded catalogue and the store's settings among it), as
    /// the next run of the game would start; the stored entries stay.
    static void StartNextRun();
    /// Makes `sceneName` the active scene.
    void OpenScene(const std::string& sceneName);

    ScratchDataFolder data;
};

} // namespace testing_support
