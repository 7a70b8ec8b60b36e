/*
 * Drives the combat level through a lost life: the player is placed on both save points, moved
 * further on, drained of health, and brought back by a tap on the continue button. The steps build
 * on each other, since the save point passed last decides where the player returns.
 */
#include <gtest/gtest.h>

#include "core/player.h"
#include "core/player_states.h"
#include "life/player_life_manager.h"
#include "persistence/player_stats.h"
#include "persistence/save_points.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/ui_event_system.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::SavePoints;
using TarnSavedData::Player::PlayerStats;

/// The continue button of the combat level's continue window, on a 1280x720 screen.
constexpr platform::Vector2 continuePoint{640.0f, 330.0f};

class SavePointLevelTest : public testing_support::ShippedLevelTest {
protected:
    // Places the player directly instead of walking, keeping its depth, then runs ten frames so
    // that the level can react to the new position.
    void MovePlayerTo(float x) {
        GameObject* player = Player::instance();
        player->transform().setPosition({x, 1.0f, player->transform().position().z});
        RunFrames(10);
    }
};

// The combat level's save points sit at x 21 and 51; a fall of health to nothing with lives left
// offers to continue from the last one passed.
TEST_F(SavePointLevelTest, TheCombatLevelContinuesFromItsLastSavePointAfterALostLife) {
    ASSERT_TRUE(platform::SceneManager::LoadScene("World1-Level3"));
    RunFrames(2);
    MovePlayerTo(21.0f);
    // Save points count from 0, so the one at x 21 is number 0 and the one at x 51 is number 1.
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 0);
    MovePlayerTo(51.0f);
    ASSERT_TRUE(SavePoints::ExistSavePoint());
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 1);
    // Moves on past the last save point, so that ending up at x 51 later proves a return.
    MovePlayerTo(64.0f);

    PlayerStats::SetHealth(-1.0f, true);
    Player::playerLifeManager->RefreshLife();
    EXPECT_EQ(PlayerStats::GetTotalLives(), 2);
    RunFrames(70);
    // Without a second argument Find skips inactive objects, so null after the tap means that the
    // window is closed.
    GameObject* window = GameObject::Find("Canvas/ContinueWindow");
    ASSERT_TRUE(window) << "the continue window is shown";
    EXPECT_TRUE(PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel));

    Tap(continuePoint);
    EXPECT_EQ(GameObject::Find("Canvas/ContinueWindow"), nullptr);
    EXPECT_FALSE(PlayerStates::IsRaised(PlayerStatesEnum::PlayerLoseLevel));
    EXPECT_NEAR(Player::instance()->transform().position().x, 51.0f, 0.01f);
    RunFrames(60);
    // The tolerance grows from 0.01 to 0.5 because 60 frames of play have passed since the player
    // was put back.
    EXPECT_NEAR(Player::instance()->transform().position().x, 51.0f, 0.5f) << "standing where it came back";
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

} // namespace
