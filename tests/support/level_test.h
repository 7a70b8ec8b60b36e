#pragma once

#include <functional>

#include "catalogues/tarn_enumerations.h"
#include "support/saved_data_test.h"

class GameOverManager;
class PlayerLifeManager;

namespace testing_support {

/// A level scene "Level" (World 1 - Level 1; "Level2" is World 1 - Level 2) with fresh player
/// states, mounting allowed, and helpers to put in a player and a level-end manager.
class LevelTest : public SavedDataTest {
protected:
    LevelTest();

    /// A player object tagged "Player" with a life manager of 3 lives and 3 health (changed by
    /// `configure` before its first frame), after one frame.
    PlayerLifeManager& AddPlayer(const std::function<void(PlayerLifeManager&)>& configure = {});
    /// A level-end manager; with `savePoints` above 0, that many save points numbered by it.
    GameOverManager& AddGameOverManager(int savePoints = 0);
    platform::GameObject& AddObject(const std::string& name, const std::string& tag = "Untagged");

    static bool State(TarnEnumerations::PlayerStatesEnum state);
    static void SetState(TarnEnumerations::PlayerStatesEnum state, bool value);

    platform::GameObject* player = nullptr;
};

} // namespace testing_support
