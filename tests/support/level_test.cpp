/*
 * Opens a level scene with its own levels and score catalogues, and offers helpers that add a
 * player, a level-end manager or plain objects to it.
 */
#include "support/level_test.h"

#include "core/player.h"
#include "core/player_states.h"
#include "flow/game_over_manager.h"
#include "life/player_life_manager.h"
#include "mounts/dismount_of_player.h"
#include "platform/physics/rigidbody2d.h"

namespace testing_support {

// The catalogues are written before the scene opens, so code that looks them up on opening finds
// the test's versions. Level2 gives tests a next level to move on to.
LevelTest::LevelTest() {
    WriteData("Data/LevelsManager.json", R"({"world": [{"level": [{"sceneName": "Level"}, {"sceneName": "Level2"}]}]})");
    WriteData("Data/ScoreTypesManager.json", R"({"ScoresData": [
        {"scoreName": "Coins", "saveBestByLevel": true, "saveBestOnlyIfWin": true, "accumulative": true, "accumulateOnlyIfWin": true},
        {"scoreName": "Gems", "saveBestByLevel": true}
    ]})");
    OpenScene("Level");
    PlayerStates::InicializeStates();
    // As a level's riding control allows once it starts.
    DismountOfPlayer::ridingActivated = true;
}

// `configure` runs after the defaults, so its values win, and before the single frame, so the life
// manager's first update works with them. The returned reference belongs to the player object and
// lasts no longer than it does.
PlayerLifeManager& LevelTest::AddPlayer(const std::function<void(PlayerLifeManager&)>& configure) {
    player = &AddObject("Player", "Player");
    player->AddComponent<platform::Rigidbody2D>();
    auto& life = player->AddComponent<PlayerLifeManager>();
    life.defaultTotalLives = 3;
    life.defaultHealth = 3.0f;
    life.immunityTime = 1.0f;
    if (configure) configure(life);
    player->AddComponent<Player>();
    RunFrames(1);
    return life;
}

GameOverManager& LevelTest::AddGameOverManager() { return AddObject("GameOver").AddComponent<GameOverManager>(); }

platform::GameObject& LevelTest::AddObject(const std::string& name, const std::string& tag) {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.tag = tag;
    return object;
}

bool LevelTest::State(TarnEnumerations::PlayerStatesEnum state) { return PlayerStates::GetPlayerStateValue(state) == true; }

void LevelTest::SetState(TarnEnumerations::PlayerStatesEnum state, bool value) { PlayerStates::SetPlayerStateValue(state, value); }

} // namespace testing_support
