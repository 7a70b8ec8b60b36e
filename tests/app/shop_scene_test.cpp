/*
 * Buys a character in the shipped shop scene by tapping fixed screen points, and checks the
 * dialog, the coin label and the saved selection after each step. The steps build on each other:
 * the purchase leaves too few coins, which is what the second tap on the offer needs to be
 * refused.
 */
#include <gtest/gtest.h>

#include "persistence/accumulated_score.h"
#include "persistence/player_selection.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using TarnSavedData::Player::PlayerSelection;
using TarnSavedData::Scores::Accumulated;

/// Points of the shop on a 1280x720 screen: the offer of Moss, the dialog's first button.
constexpr platform::Vector2 mossOffer{300.0f, 480.0f};
constexpr platform::Vector2 dialogYes{510.0f, 280.0f};

class ShopSceneTest : public testing_support::ShippedLevelTest {
protected:
    // Runs two frames after the tap, so that the checks see the dialog already opened or gone.
    void TapAndWait(platform::Vector2 at) {
        Tap(at);
        RunFrames(2);
    }
};

TEST_F(ShopSceneTest, BuyingACharacterAsksFirstThenPaysAndChoosesIt) {
    // Set before the scene loads, so the label shows it from the start. The purchase takes 10 and
    // leaves 5.
    Accumulated::SetAccumulated(0, 15.0f);
    ASSERT_TRUE(platform::SceneManager::LoadScene("Shop"));
    RunFrames(2);
    EXPECT_EQ(GameObject::Find("Canvas/Coins")->GetComponent<platform::Text>()->text, "Coins: 15");

    TapAndWait(mossOffer);
    ASSERT_TRUE(GameObject::Find("Canvas/Dialog")) << "the offer asks first";
    EXPECT_EQ(GameObject::Find("Canvas/Dialog/Panel/Question")->GetComponent<platform::Text>()->text, "Buy Moss and play as Moss?");
    // Asking alone must not unlock anything.
    EXPECT_FALSE(PlayerSelection::PlayerIsUnlocked(1));

    TapAndWait(dialogYes);
    EXPECT_EQ(GameObject::Find("Canvas/Dialog"), nullptr);
    EXPECT_TRUE(PlayerSelection::PlayerIsUnlocked(1));
    EXPECT_EQ(PlayerSelection::GetPlayerSelected(), 1);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(0), 5.0f);
    EXPECT_EQ(GameObject::Find("Canvas/Coins")->GetComponent<platform::Text>()->text, "Coins: 5");

    TapAndWait(mossOffer);
    EXPECT_EQ(GameObject::Find("Canvas/Dialog/Panel/Question")->GetComponent<platform::Text>()->text, "Not enough coins for that yet.");
    // The same button under the refusal must not buy: the coins stay at 5.
    TapAndWait(dialogYes);
    EXPECT_FLOAT_EQ(Accumulated::GetAccumulated(0), 5.0f);
    // The message tests for an empty log first, since front() on an empty container is undefined.
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines().front().text);
}

} // namespace
